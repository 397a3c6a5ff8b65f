/*
 * Checks the order, cancellation and error handling of callbacks on the frame clock, mostly under
 * a virtual time that moves when a test tells it to. Callbacks append a letter to `trace`, so one
 * string shows both what ran and in which order. The tests of the clock driver instead run a Qt
 * event loop in real time and cover posting from other threads and sleeping between events. All of
 * them reach the same clock through `frame_clock()`.
 */
#include "widgets/clock/frame_clock.h"

#include <gmock/gmock.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <thread>

#include "tests/support/main/log_capture.h"
#include "widgets/clock/clock_driver.h"
#include "widgets/clock/virtual_time.h"

namespace varnok::ui {
namespace {

using testing::ElementsAre;

class FrameClockTest : public testing::Test {
protected:
    FrameClock::Callback note(char mark) {
        return [this, mark] { trace += mark; };
    }

    VirtualTime time;
    FrameClock& clock = frame_clock();
    Lifetime lifetime;
    std::string trace;
};

TEST_F(FrameClockTest, RunsByDueTimeThenByPosting) {
    // Posted first but due last. The order to expect is a and b at once, then c, which is posted
    // while they run, d at 0.1, and e and f at 0.3.
    clock.schedule_once(lifetime, note('e'), 0.3);
    // The inner delay counts from the moment the outer callback runs: 0.1 plus 0.2 brings f level
    // with e, which goes first because it was posted earlier.
    clock.schedule_once(
        lifetime, [this] { clock.schedule_once(lifetime, note('f'), 0.2); }, 0.1);
    clock.schedule_once(lifetime, [this] { clock.schedule_once(lifetime, note('c')); });
    clock.schedule_once(lifetime, note('a'));
    // A negative delay counts as none, so b does not overtake a.
    clock.schedule_once(lifetime, note('b'), -1);
    clock.schedule_once(lifetime, note('d'), 0.1);
    // Posting runs nothing by itself, not even a callback without a delay.
    EXPECT_EQ(trace, "");

    time.run_for(0.299);
    EXPECT_EQ(trace, "abcd");
    time.run_for(0.001);
    EXPECT_EQ(trace, "abcdef");
}

TEST_F(FrameClockTest, DropsWhatIsCancelledOrHasLostItsOwner) {
    auto doomed = std::make_unique<Lifetime>();
    Lifetime renewed;
    // Declared ahead of the callback that captures it, and assigned once the event exists.
    ClockEvent cancelled;
    // Runs in the same round as x, which is due at the same moment but posted later. Cancelling
    // must therefore still work on an event whose time has already come.
    clock.schedule_once(lifetime, [&] {
        cancelled.cancel();
        doomed.reset();
    });
    cancelled = clock.schedule_once(lifetime, note('x'));
    clock.schedule_interval(*doomed, note('y'), 1);
    const ClockEvent orphan = clock.schedule_once(renewed, note('z'));
    // Renewing drops what was scheduled under the old lifetime, while the same object can own new
    // events at once: z is lost and k runs.
    renewed.renew();
    const ClockEvent kept = clock.schedule_once(renewed, note('k'));
    EXPECT_FALSE(orphan.is_pending());
    EXPECT_TRUE(kept.is_pending());

    // Long enough for y to have repeated several times if its owner's end had not stopped it.
    time.run_for(5);
    EXPECT_EQ(trace, "k");
    EXPECT_FALSE(kept.is_pending());
}

TEST_F(FrameClockTest, RepeatsUntilItCancelsItself) {
    std::vector<double> ticks;
    ClockEvent ticking;
    // Assigned to a variable declared earlier because the callback cancels its own event through
    // it.
    ticking = clock.schedule_interval(
        lifetime,
        [&] {
            ticks.push_back(time.elapsed());
            if (ticks.size() == 3) ticking.cancel();
        },
        0.5);

    // Ten seconds leave room for twenty ticks, so stopping at three is due to the cancellation.
    time.run_for(10);
    EXPECT_THAT(ticks, ElementsAre(0.5, 1.0, 1.5));
}

TEST_F(FrameClockTest, LogsAnExceptionAndCarriesOn) {
    const test::LogCapture log;
    clock.schedule_once(lifetime, [] { throw std::runtime_error("out of cards"); });
    // Due in the same round as the callback that throws, so it runs only if the exception is
    // caught for each callback separately.
    clock.schedule_once(lifetime, note('a'));

    time.settle();
    EXPECT_EQ(trace, "a");
    EXPECT_THAT(log.text(), testing::HasSubstr("out of cards"));
}

TEST_F(FrameClockTest, RunUntilStopsAtTheMomentOrAtTheLimit) {
    clock.schedule_once(lifetime, note('a'), 2);
    // Time halts at the event that fulfils the condition, at 2, and does not run on to a limit.
    EXPECT_TRUE(time.run_until([this] { return trace == "a"; }));
    EXPECT_EQ(time.elapsed(), 2);
    // No callback adds a b, so the limit decides: 2 plus 7 gives 9.
    EXPECT_FALSE(time.run_until([this] { return trace == "ab"; }, 7));
    EXPECT_EQ(time.elapsed(), 9);
}

TEST(VirtualTimeTest, StandsStillWhileARequestIsOutstandingUnlessAdvanced) {
    VirtualTime time(0.02);
    bool timed_out = false;
    frame_clock().schedule_once(
        Owner::none(), [&] { timed_out = true; }, 5);
    // Held until the end of the test so that the request stays outstanding. `run_for` then throws
    // and leaves the time at 0, whereas `advance` moves on regardless and reaches the timer at 5.
    const OutstandingRequest request = frame_clock().begin_request();

    EXPECT_THROW(time.run_for(10), std::runtime_error);
    EXPECT_EQ(time.elapsed(), 0);
    time.advance(5);
    EXPECT_TRUE(timed_out);
}

// Provides a Qt application and the driver, with no virtual time, so these tests wait on the real
// clock.
class ClockDriverTest : public testing::Test {
protected:
    // `QCoreApplication` keeps a reference to this, so it must be declared before the application
    // and outlive it.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    ClockDriver driver;
};

TEST_F(ClockDriverTest, RunsWhatOtherThreadsPostOnTheUiThreadInTheirOrder) {
    constexpr int THREADS = 4;
    constexpr int POSTS = 500;
    // The number expected next from each sender. It needs no lock, because only callbacks on the
    // UI thread touch it.
    std::vector<int> next(THREADS);
    int received = 0;
    const auto receive = [&, ui_thread = std::this_thread::get_id()](int sender, int number) {
        EXPECT_EQ(std::this_thread::get_id(), ui_thread);
        EXPECT_EQ(number, next[sender]++);
        // The last of the 2000 callbacks ends the event loop. If one were lost, `exec` would not
        // return.
        if (++received == THREADS * POSTS) QCoreApplication::quit();
    };

    // Declared after everything the threads use, so that they are joined before any of it is
    // destroyed.
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < THREADS; ++sender) {
        senders.emplace_back([&, sender] {
            for (int number = 0; number < POSTS; ++number) {
                // `sender` and `number` are captured by value since they change or vanish before
                // the callback runs.
                frame_clock().schedule_once(Owner::none(), [&, sender, number] { receive(sender, number); });
            }
        });
    }
    QCoreApplication::exec();
    EXPECT_EQ(received, THREADS * POSTS);
}

TEST_F(ClockDriverTest, SleepsUntilSomethingIsDue) {
    int sleeps = 0;
    // Qt emits this signal each time the loop is about to wait. A driver that polled at 60 frames
    // a second would wait about 18 times in 0.3 seconds, well above the limit of 6.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &application, [&] { ++sleeps; });
    const double start = frame_clock().now();
    frame_clock().schedule_once(
        Owner::none(), [] { QCoreApplication::quit(); }, 0.3);

    QCoreApplication::exec();
    EXPECT_GE(frame_clock().now() - start, 0.3);
    EXPECT_LE(sleeps, 6);
}

}  // namespace
}  // namespace varnok::ui
