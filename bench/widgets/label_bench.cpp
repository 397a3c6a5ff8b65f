#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "widgets/scene/label.h"

namespace varnok::ui {
namespace {

constexpr auto FRAME = "at most 16 ms";
constexpr std::size_t LONG_TEXT = 2'000'000;

/// A text of `LONG_TEXT` characters made of `piece`, which has `piece_characters`.
std::string repeated(std::string_view piece, std::size_t piece_characters) {
    std::string text;
    for (std::size_t count = 0; count < LONG_TEXT; count += piece_characters) text += piece;
    return text;
}

std::string one_word() {
    return repeated("x", 1);
}
std::string words() {
    return repeated("word ", 5);
}
std::string chinese() {
    return repeated("玩家", 2);
}
using MakeText = std::string (*)();

/// Lays out a text in a box that holds one line, as a seat or a row does, and shortens it.
void shorten_in_box(benchmark::State& state, MakeText make_text) {
    const std::string text = make_text();
    Label label({.size_hint = FIXED, .size = {120, 30}, .text_box = TextBox::SIZE, .shorten = true});
    for (auto _ : state) {
        label.set_text({});
        label.set_text(text);
        benchmark::DoNotOptimize(label.texture_size());
    }
    state.SetLabel(FRAME);
}

/// Measures the text on one line first, as a name that is set smaller does, and then shortens it.
void measure_then_shorten(benchmark::State& state, MakeText make_text) {
    const std::string text = make_text();
    Label label({.size_hint = FIXED, .size = {120, 30}, .shorten = true});
    for (auto _ : state) {
        label.set_text({});
        label.set_text(text);
        label.set_text_box(TextBox::NONE);
        benchmark::DoNotOptimize(label.texture_size());
        label.set_text_box(TextBox::SIZE);
        benchmark::DoNotOptimize(label.texture_size());
    }
    state.SetLabel(FRAME);
}

/// Wraps a text, sets it smaller and shortens what still does not fit, as the lines of a seat do.
void wrap_shrink_and_shorten(benchmark::State& state, MakeText make_text) {
    const std::string text = make_text();
    Label label({.size_hint = FIXED,
                 .size = {120, 30},
                 .text_box = TextBox::SIZE,
                 .shorten = true,
                 .smallest_share = 0.6});
    for (auto _ : state) {
        label.set_text({});
        label.set_text(text);
        benchmark::DoNotOptimize(label.texture_size());
    }
    state.SetLabel(FRAME);
}

BENCHMARK_CAPTURE(shorten_in_box, one_word, one_word)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shorten_in_box, words, words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shorten_in_box, chinese, chinese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure_then_shorten, one_word, one_word)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wrap_shrink_and_shorten, words, words)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok::ui

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
