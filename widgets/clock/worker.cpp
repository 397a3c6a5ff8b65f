/*
 * Runs submitted tasks one at a time on a thread of its own. `submit` queues them, `await_task`
 * hands them to the loop in `serve`, and `stop` ends that loop and refuses the tasks that never
 * started. The mutex guards the queue, the running task's stop source and the stopping flag, and
 * one condition variable announces their changes.
 */
#include "widgets/clock/worker.h"

namespace varnok::ui {

// `thread_` is declared last, so the mutex and the queue exist before `serve` touches them.
Worker::Worker(std::string name) : JobRunner(std::move(name)), thread_([this] { serve(); }) {}

Worker::~Worker() {
    stop();
}

void Worker::stop(double grace) {
    std::deque<Task> unstarted;
    std::optional<std::stop_source> running;
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, to_clock_time(grace), [this] { return queue_.empty() && !running_; });
        stopping_ = true;
        unstarted.swap(queue_);
        running = running_;
    }
    changed_.notify_all();
    if (running) {
        running->request_stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    for (Task& task : unstarted) {
        refuse(std::move(task));
    }
}

void Worker::submit(Task task) {
    std::unique_lock lock(mutex_);
    if (stopping_) {
        lock.unlock();
        refuse(std::move(task));
        return;
    }
    queue_.push_back(std::move(task));
    changed_.notify_all();
}

void Worker::serve() {
    while (std::optional<Task> task = await_task()) {
        perform(std::move(*task));
    }
}

std::optional<JobRunner::Task> Worker::await_task() {
    std::unique_lock lock(mutex_);
    // Coming back here means the previous task is over; the notification lets `stop` end its wait
    // before the grace is used up.
    running_.reset();
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
        return std::nullopt;
    }
    Task task = std::move(queue_.front());
    queue_.pop_front();
    running_ = task.stop;
    return task;
}

}  // namespace varnok::ui
