#include <QApplication>

#include "bench/client/measures.h"
#include "tests/support/app/app_test.h"
#include "tests/support/main/sandbox.h"

namespace varnok::bench {
namespace {

/// A later start, without a network, and with a sound card that discards what the real mixer plays.
void set_the_scene() {
    if (!std::filesystem::is_empty(test::home_dir()))
        throw std::runtime_error("This needs an empty HOME: start it through bench/run.");
    test::save_returning_player();
    test::stub_command("pactl", "echo 'Sink #0 speakers'");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("VARNOK_WEB_BASE", "http://127.0.0.1:1", 1);
    setenv("VARNOK_PROBE", "127.0.0.1:1", 1);
}

void measure(std::string_view name, int& argc, char** argv) {
    const test::VirtualDisplay display;
    if (name == "start") return measure_start(display);
    if (name == "idle") return measure_idle(display);

    const QApplication application(argc, argv);
    if (name == "frames") return measure_frames();
    if (name == "stalls") return measure_stalls();
    if (name == "growth") return measure_growth();
    if (name == "friends") return measure_friends();
    throw std::invalid_argument("The measures are start, idle, frames, stalls, growth and friends.");
}

}  // namespace
}  // namespace varnok::bench

int main(int argc, char** argv) try {
    varnok::bench::set_the_scene();
    varnok::bench::measure(argc > 1 ? argv[1] : "", argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "client_bench: {}\n", error.what());
    return EXIT_FAILURE;
}
