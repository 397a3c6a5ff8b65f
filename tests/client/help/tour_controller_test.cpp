/*
 * Tests the controller that leads through a list of steps together with the overlay that draws
 * them, on a bare window with a single button. Each step carries a function that yields its
 * target, and the controller asks it again until there is a usable rectangle. The overlay then
 * dims the window, frames the target and places a panel with the message and buttons. Starting,
 * skipping or finishing a tour has to cancel a step that still waits.
 */
#include "client/help/tour_controller.h"

#include "client/help/guided_tour.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/button.h"

namespace varnok::test {
namespace {

constexpr ui::Rect TARGET{300, 400, 100, 50};

class TourTest : public UiTest {
protected:
    static TourStep ready_step(std::string text) {
        return {[] { return TARGET; }, std::move(text)};
    }

    // Reads the member at each call, so a test can make the target appear later; without a value
    // there is no target yet.
    TourStep late_step() {
        return {[this] { return late_target; }, "late"};
    }

    TableMetrics metrics{base_sizes({})};
    // Added before the overlay and therefore beneath it. It fills TARGET exactly, which lets a
    // pixel there show the dimming and a click show the blocking.
    ui::Button& button = root.add<ui::Button>(
        {.size_hint = ui::FIXED, .size = TARGET.size(), .pos = TARGET.pos(), .background_color = ui::WHITE});
    TourOverlay& overlay = root.add<TourOverlay>(metrics);
    TourController tour{overlay};
    std::optional<ui::Rect> late_target;
};

TEST_F(TourTest, AStepDimsAndBlocksEverythingUntilItIsSkipped) {
    int presses = 0;
    button.on_press.connect([&] { ++presses; });
    const ui::Point inside = TARGET.pos() + ui::Point{10, 10};

    tour.start({ready_step("one"), ready_step("two")});
    EXPECT_FALSE(overlay.visible());
    time.settle();
    // The white button shows at 0.65 of its brightness, and the pixel on the target's left edge
    // belongs to the yellow frame.
    EXPECT_THAT(pixel(inside), IsColor({0.65, 0.65, 0.65}));
    EXPECT_THAT(pixel({TARGET.x, 420}), IsColor({1, 1, 0}, 0.1));
    click(button);
    click("one");
    EXPECT_EQ(presses, 0);

    click("Skip");
    EXPECT_THAT(pixel(inside), IsColor(ui::WHITE));
    click(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(TourTest, ADoubleTapOnNextMovesOnOnce) {
    tour.start({ready_step("one"), ready_step("two"), ready_step("three")});
    time.settle();
    click("Next");
    // The second press comes 0.2 seconds after the first and is dropped; the third, at 0.4
    // seconds, counts.
    time.run_for(0.2);
    click("Next");
    EXPECT_EQ(overlay.text(), "two");
    time.run_for(0.2);
    click("Next");
    EXPECT_THAT(texts(overlay), testing::ElementsAre("three", "Skip", "Done"));
}

TEST_F(TourTest, ThePanelGrowsWithItsMessage) {
    overlay.show_step(TARGET, "short");
    const ui::Rect small = overlay.panel_rect();
    std::string message;
    for (int i = 0; i < 60; ++i) message += "word ";
    overlay.show_step(TARGET, message);

    const ui::Rect panel = overlay.panel_rect();
    EXPECT_GT(panel.height, small.height);
    // The union with the text equals the panel only if the text lies wholly inside it.
    EXPECT_THAT(panel.united(get(message).text_rect()), IsRect(panel));
    EXPECT_LE(get("Next").top(), get(message).text_rect().y);
}

TEST_F(TourTest, AStepWaitsUntilItsTargetExistsAndHasASize) {
    tour.start({late_step()});
    time.run_for(0.01);
    // A width of 1 is too small to frame, while 2 by 2 is enough.
    late_target = {10, 10, 1, 50};
    time.run_for(0.08);
    late_target = {10, 10, 2, 2};
    // The usable target is set at 0.09 seconds, is not noticed by 0.12 but is framed by 0.14: a
    // waiting step looks again at intervals.
    time.run_for(0.03);
    EXPECT_FALSE(overlay.visible());
    time.run_for(0.02);
    EXPECT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.target_rect(), late_target);
}

TEST_F(TourTest, AWaitingStepEndsWithItsTour) {
    const struct {
        const char* name;
        std::function<void()> end;
        bool leaves_a_step;
    } cases[] = {
        {"skipped", [&] { tour.skip(); }, false},
        {"done", [&] { tour.next(); }, false},
        {"replaced by no steps", [&] { tour.start({}); }, false},
        {"replaced", [&] { tour.start({ready_step("other")}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        late_target.reset();
        tour.start({late_step()});
        time.run_for(0.2);
        c.end();
        // The target turns up only after the tour has ended. A look still pending, or the refresh
        // below, would now show "late".
        late_target = TARGET;
        time.run_for(1);
        tour.refresh();
        EXPECT_EQ(overlay.visible(), c.leaves_a_step);
        EXPECT_NE(overlay.text(), "late");
    }
}

TEST_F(TourTest, AGroupIsFramedInWindowCoordinates) {
    auto& shifted = root.add<ui::RelativeLayout>({.size_hint = ui::FIXED, .pos = {20, 5}});
    auto& first = root.add<ui::Widget>({.size_hint = ui::FIXED, .size = {10, 10}});
    auto& second = shifted.add<ui::Widget>({.size_hint = ui::FIXED, .size = {10, 20}, .pos = {10, 0}});

    // The second widget lies at {30, 5} in the window, so the group spans 40 by 25 from the
    // origin; growing it by 2 on each side gives 44 by 29. Null entries are skipped.
    EXPECT_EQ(group_window_rect({&first, nullptr, &second}, 2), (ui::Rect{-2, -2, 44, 29}));
    EXPECT_EQ(group_window_rect({nullptr}), std::nullopt);
}

}  // namespace
}  // namespace varnok::test
