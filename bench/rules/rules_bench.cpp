#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "common/log.h"
#include "tests/rules/notation.h"
#include "tests/rules/table_round.h"

namespace varnok::rules {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

constexpr auto DECISION_TARGET = "at most 5 ms";

void headless_rounds(benchmark::State& state) {
    set_log_level(spdlog::level::off);
    Random random(1);
    for (auto _ : state) play_game(random);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("at least 5k/s");
}
BENCHMARK(headless_rounds)->Unit(benchmark::kMicrosecond);

/// The best of three tries, so that an interruption by the system does not pass for a slow decision.
Microseconds decision_time(const RuleBasedBot& bot, const Trick& plays) {
    Microseconds best = Microseconds::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bot.play(plays));
        best = std::min<Microseconds>(best, std::chrono::steady_clock::now() - start);
    }
    return best;
}

void slowest_decision_at_the_table(benchmark::State& state) {
    Random random(1);
    Microseconds slowest{};
    for (auto _ : state) {
        const Suit trump_suit = CALLING_SUITS[random() % CALLING_SUITS.size()];
        play_table_round(random, trump_suit, [&](const RuleBasedBot& bot, const Trick& plays) {
            slowest = std::max(slowest, decision_time(bot, plays));
            return bot.play(plays);
        });
    }
    state.counters["slowest_us"] = slowest.count();
    state.SetLabel(DECISION_TARGET);
}
BENCHMARK(slowest_decision_at_the_table)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

/// Hands that chance hardly ever deals and that leave the searches the most to do. Each is given by its
/// pairs.
void contrived_decision(benchmark::State& state, const char* lead_pairs, const char* hand_pairs) {
    RuleBasedBot bot(1, Suit::spades, LEAD_RANK);
    bot.hand = paired(cards(hand_pairs));
    Trick plays;
    if (const Cards lead = paired(cards(lead_pairs)); !lead.empty()) plays.push_back({0, lead});

    for (auto _ : state) benchmark::DoNotOptimize(bot.play(plays));
    state.SetLabel(DECISION_TARGET);
}
BENCHMARK_CAPTURE(contrived_decision, lead_from_twelve_loose_pairs, "",
                  "K♥ J♥ 9♥ 6♥ K♣ J♣ 9♣ 6♣ K♦ J♦ 9♦ 6♦");
BENCHMARK_CAPTURE(contrived_decision, tractor_against_twelve_pairs, "4♥ 3♥ 2♥",
                  "A♠ K♠ Q♠ J♠ 10♠ 9♠ 8♠ 6♠ 5♠ 4♠ 3♠ 2♠");
BENCHMARK_CAPTURE(contrived_decision, four_tractors_against_five, "A♥ K♥ J♥ 10♥ 8♥ 6♥ 4♥ 3♥",
                  "RJ BJ 7♠ 7♥ A♠ K♠ J♠ 10♠ 8♠ 6♠ 4♠ 3♠");

}  // namespace
}  // namespace varnok::rules
