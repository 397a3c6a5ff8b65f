// Plays rounds between four bots and prints either their log or how fast they went.

#include <spdlog/sinks/stdout_sinks.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "common/log.h"
#include "rules/gamerules/self_play.h"

namespace {

struct Options {
    std::uint64_t seed = 0;
    int rounds = 0;
    bool log = false;
};

// Accepts the text only if all of it is a number that fits the type: "12" gives 12, while "12x",
// an empty text or an overflow gives nothing.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

// Both numbers are required, and of a repeated option the last one counts. An unknown argument
// ends the parsing at once.
std::optional<Options> parse_options(const std::vector<std::string_view>& arguments) {
    std::optional<std::uint64_t> seed;
    std::optional<int> rounds;
    bool log = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An option at the very end has no value, so it falls through to the last branch and is
        // refused.
        const bool has_value = i + 1 < arguments.size();
        if (arguments[i] == "--log") {
            log = true;
        } else if (arguments[i] == "--seed" && has_value) {
            // Steps over the value as well. A malformed one leaves the seed empty, which the check
            // after the loop turns into a failure.
            seed = parse_number<std::uint64_t>(arguments[++i]);
        } else if (arguments[i] == "--rounds" && has_value) {
            rounds = parse_number<int>(arguments[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (!seed || !rounds || *rounds < 0) return std::nullopt;
    return Options{*seed, *rounds, log};
}

void print_log_messages() {
    const auto sink = std::make_shared<spdlog::sinks::stdout_sink_mt>();
    // Prints the bare message, without time or level.
    sink->set_pattern("%v");
    varnok::add_log_sink(sink);
    varnok::set_log_level(spdlog::level::debug);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Leaves out the program's own name.
    const auto options = parse_options({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "usage: selfplay --seed N --rounds N [--log]\n");
        return EXIT_FAILURE;
    }

    varnok::rules::Random random(options->seed);
    if (options->log) {
        print_log_messages();
        varnok::rules::play_game(random, options->rounds);
        return EXIT_SUCCESS;
    }

    // Silenced before the clock starts, so that logging does not slow the rounds being measured.
    varnok::set_log_level(spdlog::level::off);
    const auto start = std::chrono::steady_clock::now();
    varnok::rules::play_game(random, options->rounds);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // 500 rounds in 0.25 s print 2000. Zero rounds print 0 without dividing by a time that may
    // itself be zero.
    fmt::print("{:.0f} rounds per second\n", options->rounds == 0 ? 0.0 : options->rounds / elapsed.count());
    return EXIT_SUCCESS;
}
