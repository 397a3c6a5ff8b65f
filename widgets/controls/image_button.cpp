/*
 * Combines an image with button and hover behavior, laying a tint over the picture while hovered
 * and fading it while disabled.
 */
#include "widgets/controls/image_button.h"

namespace varnok::ui {
namespace {

constexpr double DEFAULT_OPACITY = 1;
constexpr double DISABLED_OPACITY = 0.1;
constexpr Color HOVER_COLOR{1, 1, 0, 0.5};

}  // namespace

ImageButton::ImageButton(const Options& options)
    : HoverBehavior({.size_hint = options.size_hint,
                     .size = options.size,
                     .pos = options.pos,
                     .pos_hint = options.pos_hint,
                     .source = options.source,
                     .fit_mode = options.fit_mode}) {
    set_hover_enabled(options.hover_enabled);
    set_disabled(options.disabled);
    update_disabled_appearance();
}

void ImageButton::paint(Canvas& canvas) {
    Image::paint(canvas);
    if (hovered()) canvas.fill_rect(rect(), HOVER_COLOR);
}

void ImageButton::update_disabled_appearance() {
    // The disabled state is read when the callback runs, not when it is scheduled, so after
    // several quick changes the last one decides the opacity.
    frame_clock().schedule_once(lifetime(),
                                [this] { set_opacity(disabled() ? DISABLED_OPACITY : DEFAULT_OPACITY); });
}

}  // namespace varnok::ui
