#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <type_traits>

#include "widgets/clock/frame_clock.h"

namespace varnok::ui {

/// Runs jobs off the UI thread and brings their results back through the frame clock.
///
/// A job works on copies. It takes no argument, or a `std::stop_token` that asks it to give up. It counts as
/// an outstanding request from the moment it is handed in, and its exceptions are logged. Any thread may hand
/// in jobs.
///
///     worker.run(lifetime_, [client, name] { return client->rename(name); },
///                [this](Reply reply) { show(reply); });
class JobRunner {
public:
    virtual ~JobRunner() = default;

    /// Runs `job`, then `on_done` with its result (if it has one) on the UI thread. A job that throws, or
    /// never starts because it was stopped, leads to `on_failure` instead. Without `owner` the job still
    /// runs, but neither callback. The returned source stops this job alone.
    template <typename Job, typename OnDone>
    std::stop_source run(Owner owner, Job job, OnDone on_done, FrameClock::Callback on_failure = {}) {
        auto work = [job = std::move(job), on_done = std::move(on_done)](std::stop_token stop) mutable {
            using Result = std::decay_t<decltype(call(job, stop))>;
            if constexpr (std::is_void_v<Result>) {
                call(job, stop);
                return FrameClock::Callback(std::move(on_done));
            } else {
                auto result = std::make_shared<Result>(call(job, stop));
                return FrameClock::Callback(
                    [result, on_done = std::move(on_done)]() mutable { on_done(std::move(*result)); });
            }
        };
        Task task{std::move(owner), std::move(work), std::move(on_failure)};
        std::stop_source stop = task.stop;
        submit(std::move(task));
        return stop;
    }

    /// Runs a job whose result nobody waits for.
    template <typename Job>
    std::stop_source run(Job job) {
        return run(Owner::none(), std::move(job), [](auto&&...) {});
    }

protected:
    struct Task {
        Owner owner;
        std::function<FrameClock::Callback(std::stop_token)> work;  ///< Returns what the UI thread does next.
        FrameClock::Callback on_failure;
        std::stop_source stop{};
        OutstandingRequest request = frame_clock().begin_request();
    };

    /// `name` stands for the runner in the log.
    explicit JobRunner(std::string name) : name_(std::move(name)) {}

    /// Does the work, unless it has been stopped, and posts the outcome.
    void perform(Task task) const;

    /// Posts the failure of a task that will not be performed.
    void refuse(Task task) const;

private:
    virtual void submit(Task task) = 0;

    template <typename Job>
    static decltype(auto) call(Job& job, const std::stop_token& stop) {
        if constexpr (std::is_invocable_v<Job&, std::stop_token>) {
            return job(stop);
        } else {
            return job();
        }
    }

    std::string name_;
};

}  // namespace varnok::ui
