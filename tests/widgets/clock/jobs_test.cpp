/*
 * Checks how work on other threads reports back to the frame clock, for a single worker that takes
 * jobs in turn and for background jobs that run side by side. Jobs run in real time while the
 * answers arrive as callbacks under virtual time, where they append a word to `trace`. Latches
 * hold a test back until a job is truly running, so that a stop request meets the state it is
 * meant for. The cases cover lost owners, exceptions, stopping with and without enough grace, and
 * stopping one job among several.
 */
#include <gmock/gmock.h>

#include <latch>

#include "tests/support/main/log_capture.h"
#include "widgets/clock/background_jobs.h"
#include "widgets/clock/virtual_time.h"
#include "widgets/clock/worker.h"

namespace varnok::ui {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Blocks until a stop is requested, and returns at once if that has already happened. The
// predicate is constantly false and nobody notifies the condition variable, so the token is the
// one way out.
void wait_for_stop(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
}

class JobsTest : public testing::Test {
protected:
    FrameClock::Callback note(std::string mark) {
        return [this, mark] { trace.push_back(mark); };
    }

    VirtualTime time;
    Lifetime lifetime;
    std::vector<std::string> trace;
};

TEST_F(JobsTest, WorkerAnswersInOrderBeforeVirtualTimeMovesOn) {
    Worker worker;
    // Due after a mere millisecond of virtual time, yet expected last: the clock must not move on
    // while a job still owes its answer, even though the slow one takes 20 real milliseconds.
    frame_clock().schedule_once(lifetime, note("timer"), 0.001);
    const auto slow_job = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::make_unique<std::string>("slow");
    };
    // The result is a `unique_ptr`, which shows that it is moved to the callback and need not be
    // copyable.
    worker.run(lifetime, slow_job, [this](std::unique_ptr<std::string> result) { trace.push_back(*result); });
    worker.run(
        lifetime, [] {}, note("quick"));

    time.run_for(1);
    EXPECT_THAT(trace, ElementsAre("slow", "quick", "timer"));
}

TEST_F(JobsTest, AJobOutlivesItsOwnerButItsResultDoesNot) {
    Worker worker;
    bool ran = false;
    worker.run(
        lifetime, [&] { ran = true; }, note("done"));
    // It makes no difference whether the job has started by now. It runs either way, and its
    // callback is dropped because it belonged to the old lifetime.
    lifetime.renew();

    time.settle();
    EXPECT_TRUE(ran);
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(JobsTest, AJobThatThrowsIsLoggedAndWakesItsWaiter) {
    const test::LogCapture log;
    Worker worker("Account");
    // The fourth argument is called in place of the third when the job throws. The worker survives
    // and goes on to the next job.
    worker.run(
        lifetime, [] { throw std::runtime_error("no route"); }, note("done"), note("failed"));
    worker.run(
        lifetime, [] {}, note("next"));

    time.settle();
    EXPECT_THAT(trace, ElementsAre("failed", "next"));
    EXPECT_THAT(log.text(), testing::HasSubstr("Account job failed with an exception: no route"));
}

TEST_F(JobsTest, StoppingInterruptsTheRunningJobAndFailsTheRest) {
    Worker worker;
    // Without this latch the stop could arrive while the first job was still queued, and the job
    // would fail instead of being interrupted.
    std::latch started(1);
    const auto endless_job = [&](std::stop_token stop) {
        started.count_down();
        wait_for_stop(stop);
    };
    // The job returns normally once it sees the stop request, so its ordinary callback runs
    // although the worker is stopping.
    worker.run(lifetime, endless_job, note("interrupted"));
    worker.run(
        lifetime, [] {}, note("ran"), note("queued"));
    started.wait();

    // The grace runs out because the job waits for a stop request. The queued job then fails
    // without running, and so does one handed in after the stop.
    worker.stop(0.01);
    worker.run(
        lifetime, [] {}, note("ran"), note("late"));
    time.settle();
    EXPECT_THAT(trace, ElementsAre("interrupted", "queued", "late"));
}

TEST_F(JobsTest, GraceLetsQueuedJobsFinish) {
    Worker worker;
    worker.run([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    worker.run(
        lifetime, [] {}, note("signed out"), note("dropped"));

    // The grace far exceeds the 20 milliseconds of the first job, so the queued one is also
    // carried out and not dropped.
    worker.stop(600);
    time.settle();
    EXPECT_THAT(trace, ElementsAre("signed out"));
}

TEST_F(JobsTest, BackgroundJobsRunSideBySideAndStopSinglyOrTogether) {
    BackgroundJobs jobs;
    // Reaches zero only if three jobs run at the same time; run in turn, they would block here for
    // ever. The count also means that `endless_job` must not be started a fourth time.
    std::latch all_running(3);
    const auto endless_job = [&](std::stop_token stop) {
        all_running.count_down();
        wait_for_stop(stop);
    };
    jobs.run(lifetime, endless_job, note("first"));
    std::stop_source second = jobs.run(lifetime, endless_job, note("second"));
    jobs.run(lifetime, endless_job, note("third"));
    all_running.wait();

    second.request_stop();
    // Two jobs are still running, so the test waits for the first answer and not for everything to
    // finish.
    ASSERT_TRUE(time.wait_until([this] { return !trace.empty(); }));
    EXPECT_THAT(trace, ElementsAre("second"));

    jobs.stop();
    time.settle();
    // The remaining two end on separate threads, in no fixed order.
    EXPECT_THAT(trace, UnorderedElementsAre("first", "second", "third"));
}

}  // namespace
}  // namespace varnok::ui
