/*
 * Checks that popups take input from what lies beneath, close from the top down and follow the
 * window. A button fills the window behind them, and it and the dismissals write to one string,
 * `events`, whose order shows who reacted to a click or key.
 */
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/button.h"

namespace varnok::ui {
namespace {

class PopupTest : public test::UiTest {
protected:
    PopupTest() {
        root.add<Button>().on_press.connect([this] { events += "table "; });
    }

    Popup& open(const std::string& title, bool auto_dismiss = true) {
        const auto popup =
            make<Popup>({.size_hint = {0.5, 0.5}, .title = title, .auto_dismiss = auto_dismiss});
        popup->on_dismiss.connect([=, this] { events += title + ' '; });
        // The window keeps the popup alive from here on, so the returned reference is good only
        // until the popup is dismissed.
        popup->open(window);
        return *popup;
    }

    std::string events;
};

TEST_F(PopupTest, OnlyTheTopmostClosesAndNothingBeneathIsPressed) {
    open("lower");
    open("upper");
    // A click inside the popup does not dismiss it; the next one, outside, closes the upper popup
    // alone.
    click("upper");
    EXPECT_EQ(events, "");
    click(Point{5, 5});
    EXPECT_EQ(events, "upper ");
    key("Esc");
    click(Point{5, 5});
    EXPECT_EQ(events, "upper lower table ");
}

TEST_F(PopupTest, MayInsistAndClosesOnce) {
    auto& popup = open("insists", false);
    const std::weak_ptr<Widget> watched = popup.weak_from_this();
    // Dismissing twice inside the popup's own button must report once, and the popup must live
    // until the handler is done.
    popup.set_content<Button>({.text = "OK"}).on_release.connect([&] {
        popup.dismiss();
        popup.dismiss();
    });
    click(Point{5, 5});
    key("Esc");
    EXPECT_TRUE(popup.is_open());

    click("OK");
    EXPECT_EQ(events, "insists ");
    EXPECT_TRUE(watched.expired());
}

TEST_F(PopupTest, FollowsTheWindowAndStaysAboveLaterWidgets) {
    auto& lower = open("lower");
    auto& upper = open("upper");
    lower.dismiss();
    root.add<Widget>().set_background(WHITE);
    resize({400, 200});
    EXPECT_THAT(upper.rect(), test::IsRect({100, 50, 200, 100}));
    EXPECT_THAT(pixel({200, 60}), test::IsColor(PopupOptions().background_color));
    // The white widget added later lies under the dimming of the one popup left.
    EXPECT_THAT(pixel({5, 5}), test::IsColor({0.3, 0.3, 0.3}));
}

}  // namespace
}  // namespace varnok::ui
