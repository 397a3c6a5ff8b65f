/*
 * Steps through a tour by a single index, where an index at or past the end means that no tour is
 * running. Every change of step cancels the show still pending and schedules a new one; a step
 * without a usable target keeps rescheduling itself until it has one or is left.
 */
#include "client/help/tour_controller.h"

#include "client/help/tour_overlay.h"
#include "widgets/clock/frame_clock.h"

namespace varnok {
namespace {

constexpr double RETRY_WHILE_MISSING = 0.08;
constexpr double RETRY_WHILE_SIZELESS = 0.05;

}  // namespace

// The overlay keeps these callbacks and can outlive the controller, hence the guard on its
// lifetime.
TourController::TourController(TourOverlay& overlay) : overlay_(overlay) {
    overlay.set_callbacks(ui::guarded(lifetime_, [this] { next(); }),
                          ui::guarded(lifetime_, [this] { skip(); }));
}

void TourController::start(std::vector<TourStep> steps) {
    steps_ = std::move(steps);
    go_to(0);
}

void TourController::skip() {
    go_to(steps_.size());
}

void TourController::next() {
    go_to(index_ + 1);
}

// Renewing drops a retry that is still waiting, so that a refresh does not start a second chain of
// retries beside it.
void TourController::refresh() {
    pending_show_.renew();
    if (is_running()) show_step();
}

// An empty list of steps ends here at once: index 0 is already past the end, and the overlay is
// hidden.
void TourController::go_to(std::size_t index) {
    pending_show_.renew();
    index_ = index;
    if (is_running()) {
        show_step_after(0);
    } else {
        overlay_.hide();
    }
}

void TourController::show_step() {
    const TourStep& step = steps_[index_];
    const std::optional<ui::Rect> target = step.get_rect();
    if (!target) return show_step_after(RETRY_WHILE_MISSING);
    if (target->width <= 1 || target->height <= 1) return show_step_after(RETRY_WHILE_SIZELESS);
    overlay_.show_step(*target, step.text, /*is_last=*/index_ + 1 == steps_.size(), step.location);
}

void TourController::show_step_after(double seconds) {
    ui::frame_clock().schedule_once(
        pending_show_, [this] { show_step(); }, seconds);
}

}  // namespace varnok
