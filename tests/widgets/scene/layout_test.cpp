/*
 * Checks where layouts put their children, and that the geometry is right at the moment it is
 * read. The tables name what a child asks for and the rectangle it should get, and `check` builds
 * a layout for each case, adds the children, sets the rectangle and compares in order of adding.
 * The remaining tests put layouts into the window and change them while they are shown. The y axis
 * points up, so a first row has the highest y.
 */
#include "tests/support/main/log_capture.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/layouts.h"

namespace varnok::ui {
namespace {

using test::IsRect;

struct Child {
    Placement asks;
    // In the coordinates of the parent's children, so a relative layout at (10, 20) gives values
    // smaller by that much than a float layout does.
    Rect gets;
};

template <typename Layout>
struct Case {
    const char* name;
    typename Layout::Options options;
    std::vector<Child> children;
};

/// Every layout stands at (10, 20) and is 400 × 200.
template <typename Layout>
void check(const std::vector<Case<Layout>>& cases) {
    for (const auto& [name, options, children] : cases) {
        SCOPED_TRACE(name);
        const auto layout = make<Layout>(options);
        for (const Child& child : children) layout->template add<Widget>(child.asks);
        // The rectangle comes after the children, so they have to be placed again by this change.
        layout->set_rect({10, 20, 400, 200});
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_THAT(layout->children()[i]->rect(), IsRect(children[i].gets)) << "child " << i;
        }
    }
}

using LayoutTest = test::UiTest;

TEST_F(LayoutTest, Box) {
    // Hints share the room by their sum: 0.05 and 0.2 split 400 into 80 and 320. In the second
    // case 400 - 40 of padding - 10 of spacing - 80 fixed leaves 270, split 0.9 to 0.45 into 180
    // and 90. Across the direction a hint is a plain share with 1 as the most: 0.5 of 140 is 70.
    // In the column, position hints act on x only.
    check<BoxLayout>({
        {"hints that add up to less than one",
         {},
         {{{{0.05, 1}}, {10, 20, 80, 200}}, {{{0.2, 1}}, {90, 20, 320, 200}}}},
        {"hints that add up to more, after padding, spacing and a fixed child",
         {.spacing = 5, .padding = {10, 20, 30, 40}},
         {{{{0.9, 1}}, {20, 60, 180, 140}},
          {{FIXED, {80, 50}}, {205, 60, 80, 50}},
          {{{0.45, 0.5}}, {290, 60, 90, 70}}}},
        {"a column, with position hints across it only",
         {.orientation = VERTICAL},
         {{{.size_hint = {0.5, 3}, .pos_hint = CENTERED}, {110, 70, 200, 150}},
          {{.size_hint = {0.25, 1}, .pos_hint = {.right = 1, .top = 1}}, {310, 20, 100, 50}}}},
        {"fixed children that leave no room",
         {},
         {{{{NONE, 1}, {500, 0}}, {10, 20, 500, 200}}, {{}, {510, 20, 0, 200}}}},
        {"hints of zero", {}, {{{{0, 1}}, {10, 20, 0, 200}}}},
    });
}

TEST_F(LayoutTest, Grid) {
    // A column takes its largest hint: 0.2 and 0.4 split 400 - 20 - 20 = 360 into 120 and 240. Two
    // rows share 200 - 20 - 10 = 170 as 85 each. With 3 rows asked for and one filled, the two
    // gaps still count: 200 - 2 × 10 = 180 high, from y = 20 + 20.
    check<GridLayout>({
        {"columns by their largest hint, cells filled whatever the hint",
         {.cols = 2, .spacing = {20, 10}, .padding = 10},
         {{{{0.1, 0.8}}, {20, 125, 120, 85}},
          {{{0.4, 1}}, {160, 125, 240, 85}},
          {{{0.2, 1}}, {20, 30, 120, 85}}}},
        {"fixed rows hang from the top",
         {.cols = 1, .spacing = 6},
         {{{{1, NONE}, {0, 32}}, {10, 188, 400, 32}}, {{FIXED, {50, 40}}, {10, 142, 50, 40}}}},
        {"one row", {.rows = 1}, {{{FIXED}, {10, 20, 100, 100}}, {{}, {110, 20, 300, 200}}}},
        {"an empty column takes nothing", {.cols = 2}, {{{{0.3, 1}}, {10, 20, 400, 200}}}},
        {"rows left empty take nothing but their spacing",
         {.cols = 2, .rows = 3, .spacing = 10},
         {{{{0.5, 1}}, {10, 40, 195, 180}}, {{{0.5, 1}}, {215, 40, 195, 180}}}},
    });
}

TEST_F(LayoutTest, FloatRelativeAndAnchor) {
    const Placement hinted{.size_hint = {0.5, 0.1}, .pos_hint = {.center_x = 0.5, .top = 1}};
    const Placement free{.size_hint = FIXED, .pos = {3, 4}};
    // The hinted child is centred on 10 + 200 = 210, so x = 110, and hangs from 220, so y = 200.
    // The free one keeps its own position even outside the layout.
    check<FloatLayout>({{"float", {}, {{hinted, {110, 200, 200, 20}}, {free, {3, 4, 100, 100}}}}});
    check<RelativeLayout>({{"relative", {}, {{hinted, {100, 180, 200, 20}}, {free, {3, 4, 100, 100}}}}});
    // Anchoring ignores the child's position: (400 - 100) / 2 + 10 = 160. In the corner the hints
    // count after padding: 0.5 × 380 = 190 wide.
    check<AnchorLayout>({
        {"centre", {}, {{free, {160, 70, 100, 100}}}},
        {"corner",
         {.anchor_x = HAlign::RIGHT, .anchor_y = VAlign::TOP, .padding = 10},
         {{hinted, {210, 192, 190, 18}}}},
    });
}

TEST_F(LayoutTest, OnlyARelativeLayoutCarriesItsChildren) {
    auto& floating = root.add<FloatLayout>({.size_hint = FIXED});
    auto& relative = root.add<RelativeLayout>({.size_hint = FIXED});
    auto& stays = floating.add<Widget>({.size_hint = FIXED, .size = {10, 10}, .pos = {5, 5}});
    auto& moves = relative.add<Widget>({.size_hint = FIXED, .size = {10, 10}, .pos = {5, 5}});
    stays.set_background({1, 0, 0});
    moves.set_background({0, 1, 0});

    floating.set_pos({200, 300});
    relative.set_pos({200, 300});

    EXPECT_THAT(moves.window_rect(), IsRect({205, 305, 10, 10}));
    // The child of the float layout is still painted where it was, though its parent has moved
    // away.
    EXPECT_THAT(pixel({10, 10}), test::IsColor({1, 0, 0}));
    EXPECT_THAT(pixel({210, 310}), test::IsColor({0, 1, 0}));
}

TEST_F(LayoutTest, GeometryIsCurrentWheneverItIsRead) {
    auto& column = root.add<BoxLayout>({.orientation = VERTICAL});
    auto& list =
        column.add<GridLayout>({.size_hint = {1, NONE}, .cols = 1, .spacing = 6, .fit_height = true});
    auto& rest = column.add<Widget>();
    auto& row = list.add<Widget>({.size_hint = {1, NONE}, .size = {0, 30}});
    list.add<Widget>({.size_hint = {1, NONE}, .size = {0, 30}});
    // The list is 30 + 6 + 30 = 66 high, which leaves 600 - 66 = 534. With a row of 50 it is 86,
    // and with a single row 30, as the spacing goes too.
    EXPECT_EQ(rest.height(), 534);

    row.set_height(50);
    EXPECT_EQ(rest.height(), 514);
    row.remove_from_parent();
    EXPECT_EQ(rest.height(), 570);

    Size seen;
    // The listener reads the size during the signal, so the layout has to be up to date by then:
    // 400 - 30 = 370.
    window.on_resize.connect([&] { seen = rest.size(); });
    resize({500, 400});
    EXPECT_EQ(seen, (Size{500, 370}));
}

TEST_F(LayoutTest, AChildMayResizeItselfButCannotKeepTheLayoutBusy) {
    const test::LogCapture log;
    auto& row = root.add<BoxLayout>();
    auto& square = row.add<Widget>({.size_hint = {NONE, 0.5}});
    auto& rest = row.add<Widget>();
    // This settles: the height stays at half of 600, so the width becomes 300 once and a further
    // pass changes nothing.
    square.on_geometry.connect([&] { square.set_width(square.height()); });
    EXPECT_EQ(rest.x(), 300);
    EXPECT_EQ(log.text(), "");

    // The layout keeps giving this child the remaining width and the child keeps refusing it, so
    // the layout has to stop by itself and log that.
    rest.on_geometry.connect([&] { rest.set_width(7); });
    resize({900, 600});
    EXPECT_THAT(log.text(), testing::HasSubstr("does not come to rest"));
}

}  // namespace
}  // namespace varnok::ui
