#pragma once

#include <functional>
#include <optional>

#include "widgets/clock/frame_clock.h"
#include "widgets/scene/widget.h"

/// Animations run on the frame clock and end with their widget. The returned event cancels one where it
/// stands.
namespace varnok::ui {

enum class Easing { LINEAR, OUT_QUAD, IN_BACK, OUT_BACK };

/// The curve's value at `progress`, from 0 to 1. The "back" curves overshoot.
double ease(Easing easing, double progress);

/// The properties to move, each from its present value.
struct Animation {
    std::optional<Point> pos;
    std::optional<Size> size;
    std::optional<double> opacity;
    double duration = 1;
    Easing easing = Easing::LINEAR;
    std::function<void()> on_complete;  ///< Never called from inside `animate`. It may remove the widget.
};

///     animate(card, {.pos = seat, .duration = 0.4, .on_complete = [&card] { card.remove_from_parent(); }});
ClockEvent animate(Widget& widget, Animation animation);

/// Calls `step` each frame with the eased progress, the last time with exactly 1, and then `on_complete`.
ClockEvent tween(Widget& widget, double duration, Easing easing, std::function<void(double)> step,
                 std::function<void()> on_complete = {});

}  // namespace varnok::ui
