/*
 * Draws a switch as a rounded bar with a round knob, whose side and bar color both follow the
 * active flag. `set_active` stores the flag and asks for a repaint.
 */
#include "widgets/controls/colored_switch.h"

#include <algorithm>

namespace varnok::ui {
namespace {

constexpr double KNOB_SHARE = 0.9;

/// The knob touches the pill's end, and without a rim would melt into a light background there.
constexpr Color KNOB_RIM_COLOR = BLACK.with_alpha(0.2);
constexpr double KNOB_RIM_WIDTH = 0.75;

}  // namespace

ColoredSwitch::ColoredSwitch(const Options& options)
    : ButtonBehavior(placement_of(options)),
      active_(options.active),
      background_color_(options.background_color),
      active_color_(options.active_color),
      knob_color_(options.knob_color) {
    set_disabled(options.disabled);
}

void ColoredSwitch::set_active(bool active) {
    active_ = active;
    update();
}

Rect ColoredSwitch::knob_rect() const {
    // The shorter side sets the size: at 100 by 50 the knob is 45 across, with 2.5 free above and
    // below but no gap at the end.
    const double diameter = KNOB_SHARE * std::min(width(), height());
    return {active_ ? right() - diameter : x(), center().y - diameter / 2, diameter, diameter};
}

void ColoredSwitch::paint(Canvas& canvas) {
    canvas.fill_rect(rect(), active_ ? active_color_ : background_color_, height() / 2);
    // The slightly larger rim goes first, so the knob covers all but its outer edge.
    canvas.fill_ellipse(knob_rect().grown(KNOB_RIM_WIDTH), KNOB_RIM_COLOR);
    canvas.fill_ellipse(knob_rect(), knob_color_);
}

}  // namespace varnok::ui
