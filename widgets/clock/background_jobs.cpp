/*
 * Starts one thread per job and keeps it in a list until a later submission finds it finished or
 * stop() takes the whole list over.
 */
#include "widgets/clock/background_jobs.h"

namespace varnok::ui {

BackgroundJobs::BackgroundJobs(std::string name) : JobRunner(std::move(name)) {}

BackgroundJobs::~BackgroundJobs() {
    stop();
}

void BackgroundJobs::stop() {
    std::list<Running> to_join;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        to_join.swap(jobs_);
    }
    // All jobs are asked before any is joined, so they wind down side by side. The joins happen as
    // the local list is destroyed, with the lock released, so a job may still submit another
    // meanwhile.
    for (Running& job : to_join) {
        job.stop.request_stop();
    }
}

void BackgroundJobs::submit(Task task) {
    std::unique_lock lock(mutex_);
    if (stopping_) {
        // Released first, as refusing destroys the task's callables, which may come back here.
        lock.unlock();
        refuse(std::move(task));
        return;
    }
    // Erasing an entry joins its thread, which has little left to do once the flag is set.
    jobs_.remove_if([](const Running& job) { return job.finished.load(); });

    // The thread keeps a reference to this entry, which a list leaves in place as others come and
    // go.
    Running& job = jobs_.emplace_back();
    job.stop = task.stop;
    job.thread = std::jthread([this, &job, task = std::move(task)]() mutable {
        perform(std::move(task));
        job.finished = true;
    });
}

}  // namespace varnok::ui
