#include <csignal>
#include <thread>

#include "bench/client/figures.h"
#include "bench/client/measures.h"
#include "tests/support/main/sandbox.h"

namespace varnok::bench {
namespace {

using namespace std::chrono_literals;

/// The splash stays for a second, the table is asked for 0.1 s later, and its slide takes 0.4 s.
constexpr double FIXED_WAITS_MS = 1500;

/// A program on the display, timed from its launch.
class Launch {
public:
    Launch(const test::VirtualDisplay& display, const char* program)
        : display_(display), process_({test::program_dir() / program}, "/dev/null") {}

    ~Launch() {
        process_.end_with(SIGKILL);
        while (display_.has_window()) std::this_thread::sleep_for(1ms);
    }

    pid_t pid() const { return process_.pid(); }

    /// A window that is mapped but not yet painted is black.
    double milliseconds_until_painted() const {
        for (QImage seen; seen.isNull() || qGray(seen.pixel(0, 0)) == 0; seen = look()) {
            std::this_thread::sleep_for(1ms);
        }
        return since_launch_.milliseconds();
    }

    /// The splash is animated, so the last change before a second of stillness is the end of the slide.
    double milliseconds_until_at_rest() const {
        double last_change = since_launch_.milliseconds();
        for (QImage seen; since_launch_.milliseconds() < last_change + 1000;) {
            const QImage before = std::exchange(seen, look());
            if (seen != before) last_change = since_launch_.milliseconds();
            std::this_thread::sleep_for(5ms);
        }
        return last_change;
    }

private:
    QImage look() const {
        if (since_launch_.milliseconds() > 20'000) throw std::runtime_error("The start never ended");
        return display_.look();
    }

    const test::VirtualDisplay& display_;
    Stopwatch since_launch_;
    test::ChildProcess process_;
};

double cpu_milliseconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("The game has ended");
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

}  // namespace

void measure_start(const test::VirtualDisplay& display) {
    std::vector<double> bare, window, table, in_all;
    for (int i = 0; i < 7; ++i) {
        bare.push_back(Launch(display, "bare_window").milliseconds_until_painted());
        const Launch game(display, "varnok");
        window.push_back(game.milliseconds_until_painted());
        in_all.push_back(game.milliseconds_until_at_rest() - FIXED_WAITS_MS);
        table.push_back(in_all.back() - window.back());
    }
    report("Launch to a bare Qt window (medians of 7)", quantile(bare, 0.5), "ms");
    report("Launch to the game's window", quantile(window, 0.5), "ms");
    report("  as a multiple", quantile(window, 0.5) / quantile(bare, 0.5), "x", 2.5);
    report("Splash to the table at rest, less the fixed waits", quantile(table, 0.5), "ms", 300);
    report("  counted from the launch", quantile(in_all, 0.5), "ms");
}

void measure_idle(const test::VirtualDisplay& display) {
    const Launch game(display, "varnok");
    game.milliseconds_until_painted();
    game.milliseconds_until_at_rest();

    const Stopwatch idle;
    const double before = cpu_milliseconds(game.pid());
    std::this_thread::sleep_for(10s);
    const double used = cpu_milliseconds(game.pid()) - before;
    report("CPU while idle and silent", 100 * used / idle.milliseconds(), "%", 1);
    report("Resident memory at the table", resident_mib(game.pid()), "MiB", 90);
}

}  // namespace varnok::bench
