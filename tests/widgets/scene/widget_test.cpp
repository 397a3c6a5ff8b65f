/*
 * Drives a widget tree with simulated clicks, presses and pointer moves and checks which handlers
 * fire. In most of the widget tests, buttons append letters to a shared string, so its contents
 * show both which button reacted and in what order. The rest covers events that change while
 * firing, ownership of widgets taken out of the tree, logging of exceptions, and calls that travel
 * up or down the tree.
 */
#include "tests/support/main/log_capture.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/button.h"
#include "widgets/scene/image.h"
#include "widgets/scene/layouts.h"
#include "widgets/scene/message_host.h"
#include "widgets/scene/recolorable.h"

namespace varnok::ui {
namespace {

// The expected string reads as four emissions: "1bc", "2c", "3late", "4". Handler b is cut off
// within emission 2, the late handler waits until emission 3, c ends with its owner, and nothing
// follows the 4 because the event is gone by then.
TEST(Event, HandlersMayChangeTheEventWhileItFires) {
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    Connection second;
    auto owner = std::make_unique<Lifetime>();
    event->connect([&](int n) {
        calls += std::to_string(n);
        if (n == 2) second.disconnect();
        if (n == 2) event->connect([&] { calls += "late"; });
        if (n == 4) event.reset();
    });
    second = event->connect([&] { calls += "b"; });
    event->connect(*owner, [&] { calls += "c"; });

    event->emit(1);
    event->emit(2);
    owner.reset();
    event->emit(3);
    event->emit(4);
    // A second disconnect, now that the event itself is destroyed, has to be harmless.
    second.disconnect();
    EXPECT_EQ(calls, "1bc2c3late4");
}

class WidgetTest : public test::UiTest {
protected:
    /// A button of 100 × 100 that writes its presses in lower case and its releases in upper case.
    Button& add_button(Widget& parent, char letter, Point pos = {}) {
        auto& button = parent.add<Button>({.size_hint = FIXED, .pos = pos});
        // The letter is copied into the handlers, as the parameter is gone by the time they fire.
        button.on_press.connect([=, this] { events += letter; });
        button.on_release.connect([=, this] { events += static_cast<char>(std::toupper(letter)); });
        return button;
    }

    // Empties the record as it returns it, so each check sees only what happened since the last
    // one.
    std::string take_events() { return std::exchange(events, {}); }

    std::string events;
};

TEST_F(WidgetTest, APressGoesToTheTopmostWidgetThatWantsIt) {
    add_button(root, 'a');
    // The upper button lies outside its parent, which does not clip it.
    auto& holder = root.add<RelativeLayout>({.size_hint = FIXED, .size = {1, 1}, .pos = {300, 0}});
    // At 300 - 250 = 50 this button spans x 50 to 150 and overlaps the first one from 50 to 100. A
    // click at 25 therefore meets only a, and one at 75 meets both, with b on top.
    add_button(holder, 'b', {-250, 0});
    // The label and the image are added last and so lie above the buttons, yet they must let
    // presses through.
    root.add<BoxLayout>().add<Label>({.text = "over everything"});
    root.add<Image>();

    click(Point{25, 50});
    click(Point{75, 50});
    EXPECT_EQ(take_events(), "aAbB");

    // Disabled or hidden, the holder takes its child out of the running, and the same click falls
    // to the button beneath.
    holder.set_disabled(true);
    click(Point{75, 50});
    holder.set_disabled(false);
    holder.set_visible(false);
    click(Point{75, 50});
    EXPECT_EQ(take_events(), "aAaA");
}

TEST_F(WidgetTest, AButtonFiresOnlyForAPressThatEndsOnIt) {
    auto& button = add_button(root, 'a');
    double_click(button);
    EXPECT_EQ(take_events(), "aAaA");

    // Each spoiler ends a press without a valid release. The removal must come last, since nothing
    // puts the button back for another round.
    const std::vector<std::function<void()>> spoilers{
        [&] {
            release({300, 300});
        },
        [&] {
            // Enabled again at the end, or the next round could not press it.
            button.set_disabled(true), release({50, 50}), button.set_disabled(false);
        },
        [&] {
            button.remove_from_parent(), release({50, 50});
        },
    };
    // Keeps the button alive after the last spoiler, as pressed() is still called on it once it
    // has left the tree.
    const auto kept = button.shared_from_this();
    for (const auto& spoil : spoilers) {
        press({50, 50});
        EXPECT_TRUE(button.pressed());
        spoil();
        EXPECT_FALSE(button.pressed());
        // The lower-case letter alone: the press was reported, the release was not.
        EXPECT_EQ(take_events(), "a");
    }
}

TEST_F(WidgetTest, HoverFollowsTheMouseButNotThroughAPopup) {
    auto& button = add_button(root, 'a');
    // A disabled button still takes part in hovering.
    button.set_disabled(true);
    move_mouse({50, 50});
    EXPECT_TRUE(button.hovered());
    move_mouse({150, 50});
    EXPECT_FALSE(button.hovered());

    move_mouse({50, 50});
    // Hovering ends as the popup opens, before the mouse moves at all. The later move by one pixel
    // checks that it does not come back.
    make<Popup>({.size_hint = {0.2, 0.2}})->open(window);
    EXPECT_FALSE(button.hovered());
    move_mouse({51, 50});
    EXPECT_FALSE(button.hovered());
}

TEST_F(WidgetTest, AHandlerMayRemoveItsOwnPanel) {
    auto& panel = root.add<FloatLayout>();
    // A weak pointer, so that watching the panel does not keep it alive.
    const std::weak_ptr<Widget> watched = panel.weak_from_this();
    auto& button = add_button(panel, 'a');
    button.on_press.connect([&] {
        panel.remove_from_parent();
        // The panel must survive until its handler returns and be gone after the click. No
        // upper-case letter follows, as the button left before the release.
        EXPECT_FALSE(watched.expired());
    });
    click(button);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(events, "a");
}

TEST_F(WidgetTest, AKeptWidgetOutlivesItsParentAndCanBeShownAgain) {
    const auto badge = make<Widget>();
    badge->set_background(WHITE);
    root.add<BoxLayout>().add_widget(badge);
    root.clear_widgets();
    EXPECT_THAT(pixel({5, 5}), test::IsColor(BLACK));
    EXPECT_EQ(badge->parent(), nullptr);

    auto& first = root.add<BoxLayout>();
    first.add_widget(badge);
    auto& second = root.add<BoxLayout>();
    // Adding the badge to a second parent takes it from the first. White at half opacity over
    // black then gives 0.5 in each channel.
    second.add_widget(badge);
    second.set_opacity(0.5);
    EXPECT_TRUE(first.children().empty());
    EXPECT_THAT(pixel({5, 5}), test::IsColor({0.5, 0.5, 0.5}));
}

TEST_F(WidgetTest, AFailingHandlerIsLoggedAndTheWindowCarriesOn) {
    const test::LogCapture log;
    auto& button = add_button(root, 'a');
    // Connected after the recording handler, so the "A" is written before the throw. The second
    // click shows that input still works afterwards.
    button.on_release.connect([] { throw std::runtime_error("out of cards"); });
    click(button);
    click(button);
    EXPECT_EQ(events, "aAaA");
    EXPECT_THAT(log.text(), testing::HasSubstr("out of cards"));
}

TEST_F(WidgetTest, PanelsReachTheirHostAndThemesReachTheWholeTree) {
    struct Host : FloatLayout, MessageHost, Recolorable {
        void show_message(const std::string& text) override { message = text; }
        void set_text_color(Color color) override { text_color = color; }
        void set_bg_color(Color color) override { set_background(color); }
        std::string message;
        Color text_color;
    };
    auto& outer = root.add<Host>();
    auto& inner = outer.add<BoxLayout>().add<Host>();

    // The search starts above the given widget: inner is itself a host, but the message reaches
    // outer. From outer no further host is found, hence the false below.
    EXPECT_TRUE(leave_message(inner, "closed"));
    EXPECT_EQ(outer.message, "closed");
    EXPECT_FALSE(leave_message(outer, "nobody listens"));

    recolor_tree(root, WHITE, {0, 0, 1});
    EXPECT_EQ(inner.text_color, WHITE);
    EXPECT_EQ(inner.background(), (Color{0, 0, 1}));
}

}  // namespace
}  // namespace varnok::ui
