#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "widgets/clock/job_runner.h"

namespace varnok {

class Turn;

/// A flag that a `TurnJob` can wait for. It must outlive the wait.
class Event {
public:
    void set();
    void clear() { is_set_ = false; }
    bool is_set() const { return is_set_; }

private:
    friend class Turn;
    bool is_set_ = false;
    std::vector<Turn*> waiters_;
};

/// Straight-line code on a thread of its own that takes turns with the UI thread.
///
/// Only one of the two runs at a time, so the job may use the UI thread's data without a lock. It may not
/// touch widgets, which Qt ties to their thread: it posts those changes to the frame clock. The job gives the
/// turn back by waiting through its `Turn`, and gets it again from the frame clock, on real or virtual time.
///
///     job_.start([this](Turn& turn) {
///         const auto profile = turn.await(worker_, [client] { return client->get_data_profile(); });
///         turn.pause(1);
///     });
class TurnJob {
public:
    using Body = std::function<void(Turn&)>;

    /// `name` stands for the job in the log.
    explicit TurnJob(std::string name);
    ~TurnJob();

    /// Stops what is running. `body` gets its first turn `delay` seconds from now, never inside this call.
    /// An exception ends it and is logged.
    void start(Body body, double delay = 0);

    /// Wakes the job, unwinds its stack and joins it, all before returning. Not for the job itself to call.
    void stop();

    bool is_running() const { return !idle_.is_set(); }

private:
    friend class Turn;
    std::string name_;
    Event idle_;
    std::unique_ptr<Turn> turn_;
};

/// The ways in which a job waits. Each hands the turn to the UI thread, so any shared value may have changed
/// by the time it returns, and each throws `Stopped` once the job is to end.
class Turn {
public:
    /// Not a `std::exception`, so that error handlers let it pass.
    struct Stopped {};

    ~Turn();

    void pause(double seconds);

    /// Waits until `event` is set, for at most `seconds`, and tells whether it is.
    bool wait(Event& event, double seconds);

    /// Waits until `other` is not running.
    void join(TurnJob& other);

    /// Runs `call`, which works on copies, on `runner` and returns its result; a default-constructed one when
    /// the call throws or is refused. Stopping the job abandons the result, not the call.
    template <typename Call>
    auto await(ui::JobRunner& runner, Call call) {
        using Result = typename std::conditional_t<std::is_invocable_v<Call&, std::stop_token>,
                                                   std::invoke_result<Call&, std::stop_token>,
                                                   std::invoke_result<Call&>>::type;
        const auto wake = [this] { resume(); };
        if constexpr (std::is_void_v<Result>) {
            runner.run(wake_ups_, std::move(call), wake, wake);
            suspend();
        } else {
            Result result{};
            const auto keep = [&result, wake](Result value) {
                result = std::move(value);
                wake();
            };
            runner.run(wake_ups_, std::move(call), keep, wake);
            suspend();
            return result;
        }
    }

private:
    friend class Event;
    friend class TurnJob;

    Turn(TurnJob& job, TurnJob::Body body, double delay);

    void run();
    void wake_after(double seconds);
    void suspend_for(Event& event);
    void suspend();
    void resume();

    TurnJob& job_;
    TurnJob::Body body_;
    ui::Lifetime wake_ups_;  ///< Renewed at every waking, so that one wait is never ended by another's timer.
    bool shutdown_flag_ = false;

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    bool is_jobs_turn_ = false;
    std::thread thread_;
};

}  // namespace varnok
