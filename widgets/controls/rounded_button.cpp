/*
 * Paints a button in layers: shadow, body, highlight and caption. The shapes are all derived from
 * bg_rect(), which applies the scale, and the body's colour is worked out from the stored colour
 * and the button's state at each paint. That is why the setters here only store a value and ask
 * for a repaint.
 */
#include "widgets/controls/rounded_button.h"

#include <cmath>

#include "widgets/scene/shapes.h"

namespace varnok::ui {
namespace {

constexpr double DISABLED_BG_FACTOR = 0.5;
constexpr double PRESS_FACTOR = 0.85;
constexpr Color HIGHLIGHT_COLOR = WHITE.with_alpha(0.3);
constexpr double SHADOW_OPACITY = 0.3;
constexpr double SHADOW_BLUR = 2;
constexpr Point SHADOW_OFFSET{5, -5};
constexpr Point PRESSED_SHADOW_OFFSET{1, -1};

}  // namespace

RoundedButton::RoundedButton(const Options& options)
    : ButtonBehavior({.size_hint = options.size_hint,
                      .size = options.size,
                      .pos = options.pos,
                      .pos_hint = options.pos_hint,
                      .text = options.text,
                      .font_size = options.font_size,
                      .font_name = options.font_name,
                      .bold = options.bold,
                      .color = options.color,
                      .halign = options.halign,
                      .valign = options.valign,
                      .text_box = options.text_box,
                      .padding = options.padding}),
      bg_color_value_(options.bg_color),
      corner_radius_(options.corner_radius),
      scale_(options.scale) {
    // The caption has a separate colour for the disabled state; giving it the normal one keeps the
    // caption from changing when the button is disabled.
    set_disabled_color(options.color);
    set_disabled(options.disabled);
}

void RoundedButton::set_text_color(Color color) {
    set_color(color);
    set_disabled_color(color);
}

Color RoundedButton::bg_color() const {
    // Disabled is tested first and so wins over pressed. In both states the body becomes opaque,
    // even if its colour at rest is translucent.
    if (disabled()) return bg_color_value_.scaled(DISABLED_BG_FACTOR).with_alpha(1);
    if (pressed()) return bg_color_value_.scaled(PRESS_FACTOR).with_alpha(1);
    return bg_color_value_;
}

void RoundedButton::set_bg_color(Color color) {
    bg_color_value_ = color;
    update();
}

void RoundedButton::set_corner_radius(double corner_radius) {
    corner_radius_ = corner_radius;
    update();
}

void RoundedButton::set_scale(double scale) {
    scale_ = scale;
    update();
}

void RoundedButton::paint(Canvas& canvas) {
    const RoundedRect body{bg_rect(), std::trunc(corner_radius_ * scale_)};
    const Rect shadow = body.rect.moved(pressed() ? PRESSED_SHADOW_OFFSET : SHADOW_OFFSET);

    fill_shadow(canvas, {shadow, body.radius}, SHADOW_OPACITY, SHADOW_BLUR);
    canvas.fill_rect(body.rect, bg_color(), body.radius);
    fill_overlap(canvas, {highlight_rect(), body.radius}, body, HIGHLIGHT_COLOR);
    Label::paint(canvas);
}

Rect RoundedButton::paint_bounds() const {
    // The resting offset is used even while pressed. It reaches farther than the pressed one, so
    // these bounds cover both states.
    const Rect body_and_shadow = bg_rect().united(bg_rect().moved(SHADOW_OFFSET));
    return Label::paint_bounds().united(body_and_shadow.grown(SHADOW_BLUR + 1));
}

void RoundedButton::on_disabled_changed() {
    // Copies the caption's colour again, since set_color() may have changed it without going
    // through set_text_color().
    set_disabled_color(color());
    update();
}

Rect RoundedButton::bg_rect() const {
    // The corner at x and y stays put and only the lengths scale, cut to whole units: 100 by 50 at
    // a scale of 0.75 is drawn as 75 by 37.
    return {x(), y(), std::trunc(width() * scale_), std::trunc(height() * scale_)};
}

Rect RoundedButton::highlight_rect() const {
    // Measured from the top, so that rounding leaves no dark line above it.
    const Rect body = bg_rect();
    // At height 50 and scale 1 the band is 16 high, cut from 16.67, and covers the body from 34 up
    // to 50.
    const double band = std::trunc(height() / 3 * scale_);
    return {body.x, body.top() - band, body.width, band};
}

}  // namespace varnok::ui
