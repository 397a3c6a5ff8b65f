/*
 * Connects the clock queue to Qt's event loop. A notifier on the queue's descriptor and a
 * single-shot timer both lead to the same turn, which runs what is due and sets the timer for the
 * next entry. When nothing is scheduled the timer stops, and only a wake from the queue brings the
 * next turn.
 */
#include "widgets/clock/clock_driver.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

#include "widgets/clock/clock_queue.h"

namespace varnok::ui {

ClockDriver::ClockDriver()
    : posted_(
          std::make_unique<QSocketNotifier>(frame_clock().queue_->wake_descriptor(), QSocketNotifier::Read)),
      next_due_(std::make_unique<QTimer>()) {
    next_due_->setSingleShot(true);
    next_due_->setTimerType(Qt::PreciseTimer);
    QObject::connect(posted_.get(), &QSocketNotifier::activated, [this] { turn(); });
    QObject::connect(next_due_.get(), &QTimer::timeout, [this] { turn(); });
    // Makes a first turn as soon as the event loop runs, for callbacks posted earlier.
    next_due_->start(0);
}

ClockDriver::~ClockDriver() = default;

void ClockDriver::turn() {
    using std::chrono::milliseconds;
    constexpr milliseconds LONGEST_SLEEP = std::chrono::hours(24);  // A Qt timer counts in an int.

    ClockQueue& queue = *frame_clock().queue_;
    // Comes first, even under virtual time, because the notifier keeps firing while the descriptor
    // is readable. A wake that arrives during the run below is kept for another turn.
    queue.acknowledge_wake();
    if (queue.status().is_virtual) {
        return;
    }
    queue.run_due();

    const ClockQueue::Status status = queue.status();
    if (status.next_due) {
        // Rounded up so the timer does not fire early: 0.4 ms becomes 1 ms, not a string of empty
        // turns at 0. A time already past gives a negative wait, clamped to zero.
        const auto wait = std::chrono::ceil<milliseconds>(*status.next_due - status.time);
        next_due_->start(std::clamp(wait, milliseconds::zero(), LONGEST_SLEEP));
    } else {
        next_due_->stop();
    }
}

}  // namespace varnok::ui
