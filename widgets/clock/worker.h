#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "widgets/clock/job_runner.h"

namespace varnok::ui {

/// One thread that runs its jobs one after the other, in the order in which they were handed in.
class Worker final : public JobRunner {
public:
    explicit Worker(std::string name = "Worker");
    ~Worker() override;

    /// Gives the jobs in hand up to `grace` real seconds to finish, stops those that remain and joins the
    /// thread. Jobs handed in afterwards fail. A job that blocks must heed its stop token for this to be
    /// prompt.
    void stop(double grace = 0);

private:
    void submit(Task task) override;
    void serve();
    std::optional<Task> await_task();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    std::optional<std::stop_source> running_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace varnok::ui
