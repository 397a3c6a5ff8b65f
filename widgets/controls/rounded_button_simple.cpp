/*
 * Paints a caption over a rounded shape, with a flat colour between the two. The active flag picks
 * the shape's colour at each paint, so the setters only store their value and ask for a repaint.
 */
#include "widgets/controls/rounded_button_simple.h"

namespace varnok::ui {

RoundedButtonSimple::RoundedButtonSimple(const Options& options)
    : ButtonBehavior({.size_hint = options.size_hint,
                      .size = options.size,
                      .pos = options.pos,
                      .pos_hint = options.pos_hint,
                      .text = options.text,
                      .font_size = options.font_size}),
      normal_color_(options.normal_color),
      active_color_(options.active_color) {}

void RoundedButtonSimple::set_active(bool active) {
    active_ = active;
    update();
}

void RoundedButtonSimple::set_background_color(Color color) {
    background_color_ = color;
    update();
}

void RoundedButtonSimple::paint(Canvas& canvas) {
    constexpr double RADIUS = 12;
    // Under an opaque colour only the shape's smoothed edge would show, as a fringe.
    if (background_color_.a < 1) canvas.fill_rect(rect(), active_ ? active_color_ : normal_color_, RADIUS);
    // This fill has square corners, so it also colours the area outside the rounded ones. The
    // caption comes last to stay on top of it.
    canvas.fill_rect(rect(), background_color_);
    Label::paint(canvas);
}

}  // namespace varnok::ui
