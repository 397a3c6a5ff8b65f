/*
 * Checks scrolling by wheel, by dragging and by call, through the offset and through which row a
 * click reaches. The offset counts from the top of the content, so row i starts at 50 × i and the
 * end is at 500 - 200 = 300.
 */
#include "widgets/scene/scroll_view.h"

#include "tests/support/ui/ui_test.h"
#include "widgets/scene/button.h"
#include "widgets/scene/grid_layout.h"

namespace varnok::ui {
namespace {

/// Ten rows of 50 in a view from y = 200 to 400.
class ScrollViewTest : public test::UiTest {
protected:
    ScrollViewTest() {
        for (int i = 0; i < 10; ++i) {
            rows.add<Button>({.size_hint = {1, NONE}, .size = {0, 50}, .background_color = WHITE})
                .on_release.connect([=, this] { chosen += std::to_string(i); });
        }
    }

    ScrollView& view = root.add<ScrollView>({.size_hint = FIXED, .size = {300, 200}, .pos = {100, 200}});
    GridLayout& rows = view.add<GridLayout>({.size_hint = {1, NONE}, .cols = 1, .fit_height = true});
    std::string chosen;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndClipsDrawingAndPresses) {
    click(Point{200, 390});
    // Just below the view, where a row would lie if clipping did not hold it back.
    click(Point{200, 197});
    EXPECT_EQ(chosen, "0");
    EXPECT_THAT(pixel({200, 203}), test::IsColor(WHITE));
    EXPECT_THAT(pixel({200, 197}), test::IsColor(BLACK));
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndShrunkContentReturnsToTheTop) {
    scroll({200, 300}, 1);
    EXPECT_EQ(view.offset(), 0);
    scroll({200, 300}, -20);
    // At the end, y = 210 is 190 below the top of the view, and 300 + 190 = 490 falls in row 9.
    click(Point{200, 210});
    EXPECT_EQ(chosen, "9");

    view.scroll_to(*rows.children()[2]);
    EXPECT_EQ(view.offset(), 100);

    while (rows.children().size() > 1) rows.children().back()->remove_from_parent();
    // Content shorter than the view hangs from its top: 400 - 50 = 350.
    EXPECT_THAT(rows.window_rect(), test::IsRect({100, 350, 300, 50}));
}

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClicking) {
    const auto drag = [&](Point from, double by) {
        press(from);
        move_mouse(from + Point{0, by});
        release(from + Point{0, by});
    };
    // A move of 3 is still a click, on row 180 / 50 = 3; a move of 80 scrolls and chooses nothing.
    drag({200, 220}, 3);
    drag({200, 220}, 80);
    EXPECT_EQ(chosen, "3");
    EXPECT_EQ(view.offset(), 80);

    // The thumb has 120 to travel for the content's 300.
    drag({398, 330}, -40);
    EXPECT_EQ(view.offset(), 180);
}

}  // namespace
}  // namespace varnok::ui
