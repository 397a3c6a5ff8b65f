/*
 * Sets up the window of the UI fixture and gives its geometry and colours matchers with a
 * tolerance and readable failure messages.
 */
#include "tests/support/ui/ui_test.h"

namespace varnok::test {
namespace {

// Qt needs its application object before the first widget. Making it while the options are worked
// out puts it ahead of the `window` member.
ui::WindowOptions options_with_application() {
    ensure_application();
    return {.title = "Test"};
}

}  // namespace

OffscreenWindow::OffscreenWindow() : OffscreenWindow(options_with_application()) {}

using testing::DoubleNear;
using testing::FieldsAre;

// `FieldsAre` goes by position, so the matchers must follow the order of the fields in `Rect`.
// With the default tolerance a width of 80.005 passes for 80 and 80.02 does not.
testing::Matcher<ui::Rect> IsRect(ui::Rect expected, double tolerance) {
    return FieldsAre(DoubleNear(expected.x, tolerance), DoubleNear(expected.y, tolerance),
                     DoubleNear(expected.width, tolerance), DoubleNear(expected.height, tolerance));
}

testing::Matcher<ui::Color> IsColor(ui::Color expected, double tolerance) {
    return FieldsAre(DoubleNear(expected.r, tolerance), DoubleNear(expected.g, tolerance),
                     DoubleNear(expected.b, tolerance), DoubleNear(expected.a, tolerance));
}

}  // namespace varnok::test

namespace varnok::ui {

// GoogleTest finds these overloads through the namespace of their argument, so they have to live
// in `varnok::ui`.
void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// Reads as "80 x 120 at (0, 0)".
void PrintTo(const Rect& rect, std::ostream* out) {
    PrintTo(rect.size(), out);
    *out << " at ";
    PrintTo(rect.pos(), out);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

}  // namespace varnok::ui
