#pragma once

#include <functional>

#include "widgets/clock/frame_clock.h"

namespace varnok::ui {

/// Puts the frame clock on virtual time for as long as it exists: minutes of play pass in milliseconds, the
/// same way every time. The thread that calls it acts as the UI thread. It needs neither a window nor an
/// application object; where there is one, its events are handled at the end of each call and during waits.
///
/// Callbacks still scheduled at its end are dropped. A wait for another thread gives up after `patience` real
/// seconds.
class VirtualTime {
public:
    using Condition = std::function<bool()>;

    explicit VirtualTime(double patience = 30);
    ~VirtualTime();
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    /// The virtual seconds since construction.
    double elapsed() const;

    /// Runs what is due and waits for every outstanding request, without letting time pass.
    void settle() { run_for(0); }

    /// Lets `seconds` pass. Time stands still while a request is outstanding; throws if one never ends.
    void run_for(double seconds);

    /// Lets time pass, as `run_for` does, until `condition` holds. False if it does not within `limit`
    /// seconds.
    [[nodiscard]] bool run_until(const Condition& condition, double limit = 600);

    /// Lets `seconds` pass even though requests are outstanding.
    void advance(double seconds);

    /// Runs what other threads post until `condition` holds, without letting time pass. False if patience
    /// runs out.
    [[nodiscard]] bool wait_until(const Condition& condition);

private:
    enum class Requests { AWAIT, IGNORE };
    enum class Outcome { CONDITION_MET, TIME_UP, STALLED };

    Outcome run(double seconds, Requests requests, const Condition& condition);
    void wait_for_other_threads();

    ClockQueue& queue_;
    ClockTime start_;
    ClockTime patience_;
};

}  // namespace varnok::ui
