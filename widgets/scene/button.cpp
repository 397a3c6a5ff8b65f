/*
 * Paints a flat rectangle under a caption and darkens it according to the button's state. The
 * stored background colour is left as it is, so the normal look returns once the state ends.
 */
#include "widgets/scene/button.h"

namespace varnok::ui {
namespace {

constexpr double PRESSED_SHADE = 0.8;
constexpr double DISABLED_SHADE = 0.6;

}  // namespace

Button::Button(const Options& options)
    : ButtonBehavior({.size_hint = options.size_hint,
                      .size = options.size,
                      .pos = options.pos,
                      .pos_hint = options.pos_hint,
                      .text = options.text,
                      .font_size = options.font_size,
                      .font_name = options.font_name,
                      .color = options.color,
                      .halign = HAlign::CENTER}),
      background_color_(options.background_color) {
    set_disabled(options.disabled);
}

void Button::set_background_color(Color color) {
    background_color_ = color;
    update();
}

void Button::paint(Canvas& canvas) {
    // Disabled wins over pressed. A colour component of 0.5 becomes 0.3 when disabled and 0.4 when
    // pressed.
    const double shade = disabled() ? DISABLED_SHADE : pressed() ? PRESSED_SHADE : 1;
    canvas.fill_rect(rect(), background_color_.scaled(shade));
    Label::paint(canvas);
}

}  // namespace varnok::ui
