#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "common/text.h"
#include "widgets/scene/label.h"
#include "widgets/scene/markup.h"

namespace varnok::ui {
namespace {

constexpr auto FRAME = "at most 16 ms";
constexpr std::size_t LONG_TEXT = 2'000'000;

/// A text of `length` characters made of `piece`, which has `piece_characters`.
std::string repeated(std::string_view piece, std::size_t piece_characters, std::size_t length = LONG_TEXT) {
    std::string text;
    for (std::size_t count = 0; count < length; count += piece_characters) text += piece;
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

/// Gives the label its text anew at each iteration.
void set_each_time(benchmark::State& state, Label& label, const std::string& text) {
    for (auto _ : state) {
        label.set_text({});
        label.set_text(text);
        benchmark::DoNotOptimize(label.texture_size());
    }
    state.SetLabel(FRAME);
}

/// Lays out a text in a box that holds one line, as a seat or a row does, and shortens it.
void shorten_in_box(benchmark::State& state, MakeText make_text) {
    const std::string text = make_text();
    Label label({.size_hint = FIXED, .size = {120, 30}, .text_box = TextBox::SIZE, .shorten = true});
    set_each_time(state, label, text);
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
    set_each_time(state, label, text);
}

/// A friend's name of a million characters, made into a run of its own as a row does.
void isolate_long_name(benchmark::State& state) {
    const std::string name(1'000'000, 'W');
    for (auto _ : state) benchmark::DoNotOptimize(isolate(name));
    state.SetLabel(FRAME);
}

/// Styled text of `LONG_TEXT` characters, markup included, wrapped in a box as wide as a popup.
void long_markup(benchmark::State& state) {
    const std::string escaped = escape_markup(repeated("[Nick] & 尼克 ", 12, LONG_TEXT / 4));
    const std::string markup = "[b]" + escaped + "[/b][color=ff8800]" +
                               repeated("word ", 5, LONG_TEXT - utf8_length(escaped)) + "[/color]";
    Label label({.size_hint = FIXED, .size = {400, 30}, .text_box = TextBox::WIDTH, .markup = true});
    set_each_time(state, label, markup);
}

/// As many lines as fit in the characters that a label lays out, in a label as high as its text.
void many_lines(benchmark::State& state) {
    const std::string text = repeated("W\n", 2, 5'000);
    Label label({.size_hint = FIXED, .size = {400, 30}, .text_box = TextBox::WIDTH});
    set_each_time(state, label, text);
}

BENCHMARK_CAPTURE(shorten_in_box, one_word, one_word)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shorten_in_box, words, words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shorten_in_box, chinese, chinese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure_then_shorten, one_word, one_word)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wrap_shrink_and_shorten, words, words)->Unit(benchmark::kMillisecond);
BENCHMARK(isolate_long_name)->Unit(benchmark::kMillisecond);
BENCHMARK(long_markup)->Unit(benchmark::kMillisecond);
BENCHMARK(many_lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok::ui

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
