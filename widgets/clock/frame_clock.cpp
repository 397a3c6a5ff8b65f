/*
 * Offers scheduling in seconds on top of the clock queue, which does the locking and ordering.
 * Handles hold their entry weakly, so they neither keep a callback scheduled nor need to be
 * released.
 */
#include "widgets/clock/frame_clock.h"

#include <algorithm>

#include "widgets/clock/clock_queue.h"

namespace varnok::ui {

ClockTime to_clock_time(double seconds) {
    constexpr double LONGEST = 1e9;  // Three decades, and far from overflowing.
    // Written so that NaN, which fails the comparison, becomes zero just as a negative number
    // does.
    return std::chrono::round<ClockTime>(
        std::chrono::duration<double>(seconds > 0 ? std::min(seconds, LONGEST) : 0));
}

void ClockEvent::cancel() {
    // Once the callback has run for the last time or been dropped, the entry is gone and there is
    // nothing to cancel.
    if (const auto entry = entry_.lock()) {
        frame_clock().queue_->cancel(*entry);
    }
}

bool ClockEvent::is_pending() const {
    const auto entry = entry_.lock();
    return entry && frame_clock().queue_->is_pending(*entry);
}

FrameClock::FrameClock() : queue_(std::make_unique<ClockQueue>()) {}

FrameClock::~FrameClock() = default;

ClockTime FrameClock::time() const {
    return queue_->time();
}

double FrameClock::now() const {
    return std::chrono::duration<double>(time()).count();
}

ClockEvent FrameClock::schedule_once(Owner owner, Callback callback, double delay) {
    ClockEvent event;
    event.entry_ = queue_->add({std::move(owner), std::move(callback)}, to_clock_time(delay));
    return event;
}

ClockEvent FrameClock::schedule_interval(Owner owner, Callback callback, double interval) {
    const ClockTime period = to_clock_time(interval > 0 ? interval : FRAME);
    ClockEvent event;
    // The first run comes one full period from now, not at once.
    event.entry_ = queue_->add({std::move(owner), std::move(callback), period}, period);
    return event;
}

OutstandingRequest FrameClock::begin_request() {
    queue_->count_request(+1);
    // The pointer does not own the clock: its deleter only lowers the count, once, when the last
    // copy goes.
    return {this, [](FrameClock* clock) { clock->queue_->count_request(-1); }};
}

FrameClock& frame_clock() {
    // Never destroyed: callbacks left at exit may hold things whose libraries have already shut down.
    static auto* const clock = new FrameClock;
    return *clock;
}

}  // namespace varnok::ui
