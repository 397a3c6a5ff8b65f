#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "widgets/clock/lifetime.h"

namespace varnok::ui {

class ClockQueue;
struct ClockEntry;

/// A reading of the frame clock, or a span of it. Whole numbers keep virtual time exact.
using ClockTime = std::chrono::nanoseconds;

/// The span nearest to `seconds`; a negative one counts as none.
ClockTime to_clock_time(double seconds);

/// A handle on a scheduled callback. Dropping the handle leaves the callback scheduled.
class ClockEvent {
public:
    ClockEvent() = default;

    /// Keeps the callback from running (again). Harmless at any time, also from inside the callback.
    void cancel();

    /// Whether the callback is still going to run.
    bool is_pending() const;

private:
    friend class FrameClock;
    std::weak_ptr<ClockEntry> entry_;
};

/// Marks work in progress on another thread: virtual time stands still while any copy of it exists.
/// Post the work's result before letting go of it.
using OutstandingRequest = std::shared_ptr<const void>;

/// Runs callbacks on the UI thread, in order of due time and then of posting. Any thread may call any member.
///
/// A callback never runs inside the call that schedules it, is dropped when its owner is gone, and has its
/// exceptions logged. The clock is turned by a `ClockDriver` in the program and by a `VirtualTime` in tests.
class FrameClock {
public:
    using Callback = std::function<void()>;

    /// The seconds between two frames of an animation.
    static constexpr double FRAME = 1.0 / 60;

    /// Monotonic time, from an arbitrary origin.
    ClockTime time() const;

    /// `time()` in seconds.
    double now() const;

    /// Runs `callback` once, `delay` seconds from now.
    ClockEvent schedule_once(Owner owner, Callback callback, double delay = 0);

    /// Runs `callback` every `interval` seconds (every frame for 0) until it is cancelled. Missed turns are
    /// skipped.
    ClockEvent schedule_interval(Owner owner, Callback callback, double interval);

    /// For threads of your own. `Worker` and `BackgroundJobs` do this for every job.
    [[nodiscard]] OutstandingRequest begin_request();

private:
    friend FrameClock& frame_clock();
    friend class ClockEvent;
    friend class ClockDriver;
    friend class VirtualTime;

    FrameClock();
    ~FrameClock();

    std::unique_ptr<ClockQueue> queue_;
};

/// The one clock of the process, as there is one UI thread.
FrameClock& frame_clock();

}  // namespace varnok::ui
