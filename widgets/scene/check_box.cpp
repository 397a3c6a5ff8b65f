#include "widgets/scene/check_box.h"

#include <algorithm>

namespace varnok::ui {
namespace {

constexpr double LARGEST_SIDE = 20;
constexpr Color ACTIVE_COLOR{0.2, 0.6, 0.85};
constexpr Color BORDER_COLOR{0.45, 0.47, 0.5};

}  // namespace

CheckBox::CheckBox(const Options& options) : ButtonBehavior(placement_of(options)), active_(options.active) {
    on_release.connect([this] { set_active(!active_); });
}

void CheckBox::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    update();
    on_active.emit(active);
}

void CheckBox::paint(Canvas& canvas) {
    const double side = std::min({LARGEST_SIDE, width(), height()});
    const Rect box = Rect::around(center(), {side, side});
    const double border = side / 14;
    const double shade = disabled() ? 0.6 : pressed() ? 0.85 : 1;

    canvas.fill_rect(box, (active_ ? ACTIVE_COLOR : BORDER_COLOR).scaled(shade), side / 5);
    if (active_) {
        const auto at = [&](double x, double y) { return box.pos() + Point{x, y} * side; };
        canvas.stroke_line({at(0.25, 0.5), at(0.43, 0.31), at(0.76, 0.7)}, WHITE.scaled(shade), side / 8);
    } else {
        canvas.fill_rect(box.grown(-border), WHITE.scaled(shade), side / 5 - border);
    }
}

}  // namespace varnok::ui
