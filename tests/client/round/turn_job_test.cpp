/*
 * Checks how a job that runs on its own thread takes turns with the virtual clock. A job body
 * waits, pauses, awaits worker calls or joins another job through its Turn, while the test moves
 * time, sets the event or stops the job. The tests record moments and results and compare them
 * exactly, so a wait that ends early, late or for the wrong reason is noticed.
 */
#include "client/round/turn_job.h"

#include <gmock/gmock.h>

#include <future>

#include "client/round/scope_exit.h"
#include "tests/support/main/log_capture.h"
#include "widgets/clock/virtual_time.h"
#include "widgets/clock/worker.h"

namespace varnok {
namespace {

using testing::ElementsAre;

struct TurnJobTest : testing::Test {
    ui::VirtualTime time;
    ui::Worker worker;
    Event event;
    std::vector<double> moments;
    // Declared last and so destroyed first, while the clock, worker and event its body uses still
    // exist.
    TurnJob job{"The job"};
};

TEST_F(TurnJobTest, PausesOnItsOwnThreadAndIsWokenOnlyByWhatItWaitsFor) {
    job.start(
        [&, ui_thread = std::this_thread::get_id()](Turn& turn) {
            EXPECT_NE(std::this_thread::get_id(), ui_thread);
            EXPECT_FALSE(turn.wait(event, 1));
            moments.push_back(time.elapsed());
            EXPECT_TRUE(turn.wait(event, 2));
            moments.push_back(time.elapsed());
            turn.pause(10);  // Outlasts the time-out of the wait before.
            moments.push_back(time.elapsed());
        },
        0.5);
    time.run_for(2);
    event.set();
    ASSERT_TRUE(time.run_until([&] { return !job.is_running(); }));
    // The job starts at 0.5 and its first wait times out at 1.5. The second is ended at 2 by the
    // event, and the pause then lasts until 12, although that wait's own limit would have passed
    // at 3.5.
    EXPECT_THAT(moments, ElementsAre(1.5, 2, 12));
}

TEST_F(TurnJobTest, AnAwaitedCallAlwaysWakesItsWaiter) {
    std::vector<int> results;
    job.start([&](Turn& turn) {
        results.push_back(turn.await(worker, [] { return 7; }));
        results.push_back(turn.await(worker, []() -> int { throw std::runtime_error("lost"); }));
        turn.await(worker, [](std::stop_token) {});
        turn.pause(1);
        results.push_back(turn.await(worker, [] { return 8; }));
    });
    time.settle();
    worker.stop();
    time.run_for(1);
    // A call that throws and a call made after the worker has stopped both yield a default value,
    // so the waiter goes on: 7, then 0 for the exception, then 0 instead of 8.
    EXPECT_THAT(results, ElementsAre(7, 0, 0));
    EXPECT_FALSE(job.is_running());
}

TEST_F(TurnJobTest, StopUnwindsAtOnceEvenWhileACallIsOutstanding) {
    std::promise<void> release;
    bool unwound = false;
    job.start([&](Turn& turn) {
        const ScopeExit on_exit([&] { unwound = true; });
        // The future is captured by value because this call is still running after the job's stack
        // has been unwound.
        turn.await(worker, [released = release.get_future().share()] {
            released.wait();
            return std::string(100, 'x');
        });
        ADD_FAILURE() << "went on after the stop";
    });
    time.advance(1);
    job.stop();
    EXPECT_TRUE(unwound);
    // The result now arrives with no one waiting for it, and must be dropped quietly. Without this
    // the worker would stay blocked.
    release.set_value();
    time.settle();

    // A job stopped before its first turn never enters its body.
    job.start([](Turn&) { ADD_FAILURE() << "was stopped before its first turn"; });
    job.stop();
    time.run_for(1);
}

TEST_F(TurnJobTest, AnErrorEndsTheJobIsLoggedAndReleasesWhoeverJoinedIt) {
    const test::LogCapture log;
    TurnJob follower("The follower");
    job.start([](Turn& turn) {
        turn.pause(3);
        throw std::runtime_error("broken");
    });
    follower.start([&](Turn& turn) {
        turn.join(job);
        moments.push_back(time.elapsed());
    });
    time.run_for(5);
    // The join returns at 3, the moment the first job throws, so a failed job must release its
    // followers just as a finished one does.
    EXPECT_THAT(moments, ElementsAre(3));
    EXPECT_THAT(log.text(), testing::HasSubstr("broken"));
}

}  // namespace
}  // namespace varnok
