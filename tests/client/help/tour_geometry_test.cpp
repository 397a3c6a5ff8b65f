/*
 * Checks the pure arithmetic behind the tour's panel: its sizes, its place beside the target and
 * the arrow between the two. No window is needed, as the functions take rectangles and numbers and
 * return the same. Coordinates have y growing upwards, so a panel below its target has the smaller
 * y.
 */
#include "client/help/tour_geometry.h"

#include "tests/support/ui/ui_test.h"

namespace varnok::test {
namespace {

using enum PanelLocation;

TEST(TourGeometry, SizesFollowTheWindowWithinLimits) {
    // The message is 4 narrower than the panel and at least two font sizes high: a text of 10 at
    // font size 14 gets 28. The button takes 0.26 of the panel's width, 51.168 of 196.8, within 40
    // and 80.
    const struct {
        const char* name;
        ui::Size overlay;
        double font_size, text_height;
        ui::Size panel, message, button;
    } cases[] = {
        {"buttons at their largest", {1040, 800}, 20, 70, {492, 110}, {488, 70}, {80, 24}},
        {"between all limits", {440, 250}, 14, 10, {196.8, 58}, {192.8, 28}, {51.168, 15}},
        {"at least 100 wide", {220, 100}, 20, 0, {100, 74}, {96, 40}, {40, 20}},
        {"all the little room", {50, 100}, 20, 0, {40, 74}, {36, 40}, {40, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelSizes sizes = panel_sizes(c.overlay, c.font_size, c.text_height);
        EXPECT_THAT(ui::Rect::at({}, sizes.panel), IsRect(ui::Rect::at({}, c.panel)));
        EXPECT_THAT(ui::Rect::at({}, sizes.message), IsRect(ui::Rect::at({}, c.message)));
        EXPECT_THAT(ui::Rect::at({}, sizes.button), IsRect(ui::Rect::at({}, c.button)));
    }
}

TEST(TourGeometry, ThePanelTakesThePreferredSideIfItFitsAndStaysInside) {
    // The gap to the target is 22 and the window margin 12. Below a target at y 134 the panel
    // starts at 134 - 22 - 100 = 12 and just fits; at 133 it would start at 11, so it flips to 133
    // + 20 + 22 = 175. If neither side has room, the flipped place is pushed back inside, as 572
    // becomes 488.
    const struct {
        const char* name;
        ui::Rect target;
        PanelLocation location;
        ui::Point expected;
    } cases[] = {
        {"below", {380, 300, 40, 20}, BOTTOM, {300, 178}},
        {"above", {380, 300, 40, 20}, TOP, {300, 342}},
        {"on the lower margin", {380, 134, 40, 20}, BOTTOM, {300, 12}},
        {"flipped up", {380, 133, 40, 20}, BOTTOM, {300, 175}},
        {"on the upper margin", {380, 446, 40, 20}, TOP, {300, 488}},
        {"flipped down", {380, 447, 40, 20}, TOP, {300, 325}},
        {"no room, flipped up", {380, 50, 40, 500}, BOTTOM, {300, 488}},
        {"no room, flipped down", {380, 50, 40, 500}, TOP, {300, 12}},
        {"far left", {0, 300, 40, 20}, BOTTOM, {12, 178}},
        {"far right", {760, 300, 40, 20}, BOTTOM, {588, 178}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(place_panel({0, 0, 800, 600}, c.target, {200, 100}, c.location).pos(), c.expected)
            << c.name;
    }
    // The panel is larger than the window, and then the left and lower margins win.
    EXPECT_EQ(place_panel({0, 0, 150, 90}, {50, 40, 10, 10}, {200, 100}, TOP).pos(), (ui::Point{12, 12}));
}

MATCHER_P2(IsAt, x, y, "") {
    return std::hypot(arg.x - x, arg.y - y) < 1e-6;
}

TEST(TourGeometry, TheArrowStopsShortOfTheTargetsCentre) {
    const ui::Rect panel{-50, -40, 100, 40};
    // From the panel's top centre to the target's centre is 100 along (0.6, 0.8). The tip lies at
    // 94, the shaft ends at 78 and the head spreads 8 to each side.
    const Arrow arrow = arrow_between(panel, ui::Rect::around({60, 80}, {20, 20}), BOTTOM);
    EXPECT_THAT(arrow.start, IsAt(0, 0));
    EXPECT_THAT(arrow.tip, IsAt(56.4, 75.2));
    EXPECT_THAT(arrow.shaft_end, IsAt(46.8, 62.4));
    EXPECT_THAT(arrow.left, IsAt(40.4, 67.2));
    EXPECT_THAT(arrow.right, IsAt(53.2, 57.6));

    // Start and centre coincide, which leaves no direction to divide by; the arrow then counts as
    // pointing up, and its tip lies 6 lower.
    const Arrow of_no_length = arrow_between(panel, ui::Rect::around({0, -40}, {20, 20}), TOP);
    EXPECT_THAT(of_no_length.start, IsAt(0, -40));
    EXPECT_THAT(of_no_length.tip, IsAt(0, -46));
}

}  // namespace
}  // namespace varnok::test
