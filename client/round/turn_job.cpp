/*
 * Runs a job's code on its own thread in strict alternation with the UI thread. `resume` gives the
 * job the turn and blocks until `suspend`, or the end of `run`, gives it back; `is_jobs_turn_`,
 * guarded by `mutex_`, says whose turn it is. A wait therefore arranges its wake-up first, on the
 * frame clock or in an event's list of waiters, and only then suspends.
 */
#include "client/round/turn_job.h"

#include "client/round/scope_exit.h"
#include "widgets/clock/run_logged.h"

namespace varnok {

void Event::set() {
    is_set_ = true;
    for (Turn* waiter : waiters_) waiter->wake_after(0);
}

TurnJob::TurnJob(std::string name) : name_(std::move(name)) {
    idle_.set();
}

TurnJob::~TurnJob() {
    stop();
}

void TurnJob::start(Body body, double delay) {
    // The old turn must be gone before `idle_` is cleared: its `run` sets `idle_` on the way out,
    // which would mark the new job as finished.
    stop();
    idle_.clear();
    turn_.reset(new Turn(*this, std::move(body), delay));
}

void TurnJob::stop() {
    turn_.reset();
    idle_.set();
}

Turn::Turn(TurnJob& job, TurnJob::Body body, double delay) : job_(job), body_(std::move(body)) {
    wake_after(delay);
}

Turn::~Turn() {
    // A job that never had a turn has no thread, so the loop is skipped. Otherwise each `resume`
    // makes the pending wait throw `Stopped`, again and again if the body waits while it unwinds.
    shutdown_flag_ = true;
    while (thread_.joinable()) resume();
}

void Turn::pause(double seconds) {
    wake_after(seconds);
    suspend();
}

bool Turn::wait(Event& event, double seconds) {
    if (event.is_set()) return true;
    wake_after(seconds);
    suspend_for(event);
    return event.is_set();
}

void Turn::join(TurnJob& other) {
    while (other.is_running()) suspend_for(other.idle_);
}

void Turn::wake_after(double seconds) {
    ui::frame_clock().schedule_once(
        wake_ups_, [this] { resume(); }, seconds);
}

void Turn::suspend_for(Event& event) {
    event.waiters_.push_back(this);
    const ScopeExit leave([&] { std::erase(event.waiters_, this); });
    suspend();
}

/// The job's thread, from its first turn to its last.
void Turn::run() {
    ui::run_logged(job_.name_, [this] {
        try {
            body_(*this);
        } catch (const Stopped&) {
        }
    });
    // Set before the turn is handed back, because `resume` then asks `is_running` to decide
    // whether to join the thread.
    job_.idle_.set();

    const std::lock_guard lock(mutex_);
    is_jobs_turn_ = false;
    turn_changed_.notify_one();
}

/// The job's half of a change of turn.
void Turn::suspend() {
    std::unique_lock lock(mutex_);
    is_jobs_turn_ = false;
    turn_changed_.notify_one();
    turn_changed_.wait(lock, [this] { return is_jobs_turn_; });
    if (shutdown_flag_) throw Stopped{};
}

/// The UI thread's half: it stands still until the job waits again or ends.
void Turn::resume() {
    wake_ups_.renew();
    {
        std::unique_lock lock(mutex_);
        is_jobs_turn_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        turn_changed_.notify_one();
        turn_changed_.wait(lock, [this] { return !is_jobs_turn_; });
    }
    if (!job_.is_running()) thread_.join();
}

}  // namespace varnok
