/*
 * Drives the frame clock's queue by hand instead of letting real time move it. The calls that let
 * callbacks run all go through `run`, which looks at the queue's status afresh on each turn and
 * takes one step: run what is due, wait for a request, move the time, or handle application
 * events. Real time serves only to measure patience. Construction puts the queue on virtual time
 * and destruction puts it back.
 */
#include "widgets/clock/virtual_time.h"

#include <poll.h>

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

#include "widgets/clock/clock_queue.h"

namespace varnok::ui {
namespace {

using RealClock = std::chrono::steady_clock;

bool never() {
    return false;
}

void handle_application_events() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

// The start is a whole second, at least one second ahead of the queue's time: 12.3 gives 14, and
// 12.0 gives 13.
VirtualTime::VirtualTime(double patience)
    : queue_(*frame_clock().queue_),
      start_(std::chrono::ceil<std::chrono::seconds>(queue_.time()) + std::chrono::seconds(1)),
      patience_(to_clock_time(patience)) {
    // Throwing before the switch leaves the running virtual time alone, as no destructor runs for
    // an object whose constructor threw.
    if (queue_.status().is_virtual) {
        throw std::logic_error("The frame clock is already on virtual time");
    }
    queue_.set_virtual_time(start_);
}

VirtualTime::~VirtualTime() {
    queue_.resume_real_time();
}

double VirtualTime::elapsed() const {
    return std::chrono::duration<double>(queue_.time() - start_).count();
}

void VirtualTime::run_for(double seconds) {
    if (run(seconds, Requests::AWAIT, never) == Outcome::STALLED) {
        throw std::runtime_error("Virtual time is held up by a request that does not end");
    }
}

bool VirtualTime::run_until(const Condition& condition, double limit) {
    return run(limit, Requests::AWAIT, condition) == Outcome::CONDITION_MET;
}

void VirtualTime::advance(double seconds) {
    run(seconds, Requests::IGNORE, never);
}

bool VirtualTime::wait_until(const Condition& condition) {
    const auto deadline = RealClock::now() + patience_;
    // `run` with 0 seconds returns once nothing is due. The deadline is checked after it, so the
    // condition is tested at least once, however short the patience.
    while (run(0, Requests::IGNORE, condition) != Outcome::CONDITION_MET) {
        if (RealClock::now() > deadline) {
            return false;
        }
        wait_for_other_threads();
    }
    return true;
}

VirtualTime::Outcome VirtualTime::run(double seconds, Requests requests, const Condition& condition) {
    const ClockTime end = queue_.time() + to_clock_time(seconds);
    auto last_progress = RealClock::now();
    bool events_handled = false;

    while (!condition()) {
        const ClockQueue::Status status = queue_.status();
        if (status.next_due && *status.next_due <= status.time) {
            queue_.run_due();
            // Patience starts anew after each batch of callbacks, so it limits a single standstill
            // and not the whole call.
            last_progress = RealClock::now();
        } else if (status.request_outstanding && requests == Requests::AWAIT) {
            if (RealClock::now() - last_progress > patience_) {
                return Outcome::STALLED;
            }
            wait_for_other_threads();
        } else if (status.time < end) {
            // Time jumps to the next due callback but not past the end: at 10 with an end of 15
            // and a callback due at 12, it goes to 12 and later to 15.
            queue_.set_virtual_time(std::min(end, status.next_due.value_or(end)));
        } else if (!std::exchange(events_handled, true)) {
            handle_application_events();  // They may post in their turn, hence once more round the loop.
        } else {
            return Outcome::TIME_UP;
        }
    }
    handle_application_events();
    return Outcome::CONDITION_MET;
}

void VirtualTime::wait_for_other_threads() {
    constexpr int GLANCE_MS = 2;  // A condition may come true without anything being posted.
    pollfd wake{.fd = queue_.wake_descriptor(), .events = POLLIN, .revents = 0};
    poll(&wake, 1, GLANCE_MS);
    queue_.acknowledge_wake();
    handle_application_events();
}

}  // namespace varnok::ui
