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
      active_color_(options.active_color) {
    set_active(false);
}

void RoundedButtonSimple::set_active(bool active) {
    constexpr double RADIUS = 12;
    const Color shape_color = active ? active_color_ : normal_color_;
    set_background(shape_color, RADIUS);
}

void RoundedButtonSimple::set_background_color(Color color) {
    background_color_ = color;
    update();
}

void RoundedButtonSimple::paint(Canvas& canvas) {
    canvas.fill_rect(rect(), background_color_);
    Label::paint(canvas);
}

}  // namespace varnok::ui
