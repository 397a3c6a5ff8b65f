/*
 * Turns elapsed time into eased progress and feeds it to a callback on the frame clock. animate()
 * records the widget's present values, builds a step that moves from them to the targets, and
 * hands it to tween(), which does the timing and the ending.
 */
#include "widgets/scene/animation.h"

#include <QEasingCurve>
#include <cmath>

#include "widgets/scene/window.h"

namespace varnok::ui {
namespace {

QEasingCurve::Type curve_of(Easing easing) {
    switch (easing) {
        case Easing::OUT_QUAD: return QEasingCurve::OutQuad;
        case Easing::IN_BACK: return QEasingCurve::InBack;
        case Easing::OUT_BACK: return QEasingCurve::OutBack;
        case Easing::LINEAR: break;
    }
    return QEasingCurve::Linear;
}

Point lerp(Point from, Point to, double part) {
    // The part may lie outside 0 to 1 with the "back" curves; std::lerp then extrapolates, which
    // gives the overshoot.
    return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)};
}

Size lerp(Size from, Size to, double part) {
    return {std::lerp(from.width, to.width, part), std::lerp(from.height, to.height, part)};
}

}  // namespace

double ease(Easing easing, double progress) {
    return QEasingCurve(curve_of(easing)).valueForProgress(progress);
}

ClockEvent tween(Widget& widget, double duration, Easing easing, std::function<void(double)> step,
                 std::function<void()> on_complete) {
    // The callback must cancel its own event, which exists only once scheduling has returned. This
    // shared slot is captured empty and filled on the last line.
    const auto frames = std::make_shared<ClockEvent>();
    const double start = frame_clock().now();
    const double interval = widget.window() ? widget.window()->frame_interval() : FrameClock::FRAME;
    // The frames are spread evenly, so that the last one falls on the end.
    const double pace = duration / std::max(1.0, std::round(duration / interval));

    auto frame = [=, step = std::move(step), on_complete = std::move(on_complete)] {
        const double elapsed = frame_clock().now() - start;
        // A frame less than half a pace early counts as the last: with a duration of 0.4 and a
        // pace of 0.1, the animation ends from 0.35 on.
        if (elapsed < duration - pace / 2) return step(ease(easing, elapsed / duration));
        frames->cancel();
        step(1);
        if (on_complete) on_complete();
    };
    return *frames = frame_clock().schedule_interval(widget.lifetime(), std::move(frame), pace);
}

ClockEvent animate(Widget& widget, Animation animation) {
    // Taken out before the animation is copied into the step, so that only tween() holds the
    // completion callback.
    auto on_complete = std::exchange(animation.on_complete, {});
    const auto step = [&widget, to = animation, from = widget.rect(),
                       opacity = widget.opacity()](double part) {
        if (to.pos) widget.set_pos(lerp(from.pos(), *to.pos, part));
        if (to.size) widget.set_size(lerp(from.size(), *to.size, part));
        if (to.opacity) widget.set_opacity(std::lerp(opacity, *to.opacity, part));
    };
    return tween(widget, animation.duration, animation.easing, step, std::move(on_complete));
}

}  // namespace varnok::ui
