#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tests/support/ui/ui_driver.h"

namespace varnok::test {

/// An empty window of 800 × 600, offscreen and on virtual time.
struct OffscreenWindow {
    OffscreenWindow();

    ui::VirtualTime time;
    ui::Window window;
    ui::FloatLayout& root = window.root();

private:
    explicit OffscreenWindow(const ui::WindowOptions& options) : window(options) {}
};

/// The fixture of tests that put widgets into a window. For a window that the code under test makes, use
/// `UiDriver`.
///
///     TEST_F(UiTest, ClosesOnOk) {
///         open_notice(window);
///         click("OK");
///         EXPECT_EQ(top_popup(), nullptr);
///     }
class UiTest : public testing::Test, public OffscreenWindow, public UiDriver {
protected:
    UiTest() : UiDriver(window, time) {}
};

/// `EXPECT_THAT(widget.rect(), IsRect({0, 0, 80, 120}))`, and the like for a colour on the screen.
testing::Matcher<ui::Rect> IsRect(ui::Rect expected, double tolerance = 0.01);
testing::Matcher<ui::Color> IsColor(ui::Color expected, double tolerance = 0.02);

}  // namespace varnok::test

namespace varnok::ui {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace varnok::ui
