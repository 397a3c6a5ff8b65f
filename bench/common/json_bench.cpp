#include <benchmark/benchmark.h>

#include "common/json.h"

namespace varnok {
namespace {

/// A list of 50,000 friends, about 8 MB; every `spoilt`-th name holds a lone surrogate escape and a byte that
/// is not UTF-8, which are read as U+FFFD.
std::string friends_answer(int spoilt) {
    std::string text = R"({"friends": [)";
    for (int id = 1; id <= 50'000; ++id) {
        const std::string name =
            spoilt && id % spoilt == 0 ? "Ada \\ud800 \xff Lovelace" : "Ada Lovelace 你好";
        text += (id > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "nickname": ")" +
                name + R"(", "email": "player)" + std::to_string(id) +
                R"(@example.com", "current_level": 12, "online": true, "on_table": false, "last_seen": )"
                R"("2026-12-29T06:00:00Z"})";
    }
    return text + "]}";
}

void read_friends_answer(benchmark::State& state) {
    const std::string text = friends_answer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::optional<Json> value = parse_json(text);
        if (!value) state.SkipWithError("not read");
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(state.range(0) ? "1 name in " + std::to_string(state.range(0)) + " spoilt" : "clean");
}
BENCHMARK(read_friends_answer)->Arg(0)->Arg(100)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
