#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "widgets/clock/job_runner.h"

namespace varnok::ui {

/// Runs each job on a thread of its own, for work that must not queue behind other work or hold it up:
/// probes, downloads, the wait for the browser.
class BackgroundJobs final : public JobRunner {
public:
    explicit BackgroundJobs(std::string name = "Background");
    ~BackgroundJobs() override;

    /// Asks every job to stop and joins its thread. Jobs handed in afterwards fail.
    void stop();

private:
    struct Running {
        std::stop_source stop;
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    void submit(Task task) override;

    std::mutex mutex_;
    std::list<Running> jobs_;
    bool stopping_ = false;
};

}  // namespace varnok::ui
