/*
 * Turns the theme's colours and the current metrics into option structs for the widgets inside
 * popups. The functions only read the state and return values, so a struct built before a change
 * of theme or size still holds the old ones. Rows and columns go through one helper and differ
 * only in orientation.
 */
#include "client/dialogs/themed_widgets.h"

namespace varnok {
namespace {

constexpr double INPUT_FONT_FACTOR = 0.9;

// The padding is counted in units of the spacing. With a spacing of 8, a padding of 0.5 leaves 4
// around the children, and 0 leaves none.
ui::BoxOptions spaced_box(const State& state, ui::Orientation orientation, ui::SizeHint size_hint,
                          double padding) {
    const double spacing = state.metrics.spacing();
    return {
        .size_hint = size_hint, .orientation = orientation, .spacing = spacing, .padding = padding * spacing};
}

}  // namespace

ui::RoundedButtonOptions themed_button(const State& state, std::string text, ui::SizeHint size_hint) {
    return {.size_hint = size_hint,
            .text = std::move(text),
            .font_size = state.metrics.font_size,
            .color = state.theme.bn_text_color,
            .bg_color = state.theme.button_color};
}

ui::RoundedLabelOptions themed_caption(const State& state, std::string text, ui::SizeHint size_hint) {
    return {.size_hint = size_hint,
            .text = std::move(text),
            .font_size = state.metrics.font_size,
            .color = state.theme.caption_color()};
}

// Starts from the caption, so a change to the caption's font size reaches the plate too. The text
// and ground colours are replaced together, since the caption's own colour is not meant for a
// button's ground.
ui::RoundedLabelOptions themed_plate(const State& state, std::string text, ui::SizeHint size_hint) {
    ui::RoundedLabelOptions plate = themed_caption(state, std::move(text), size_hint);
    plate.color = state.theme.bn_text_color;
    plate.bg_color = state.theme.button_color;
    return plate;
}

ui::LabelOptions themed_label(const State& state, std::string text, ui::SizeHint size_hint) {
    return {.size_hint = size_hint,
            .text = std::move(text),
            .font_size = state.metrics.font_size,
            .color = state.theme.window_text_color};
}

// With a metrics font size of 20 the input gets 18. No colour is set here.
ui::TextInputOptions themed_input(const State& state, std::string text, ui::SizeHint size_hint) {
    return {.size_hint = size_hint,
            .text = std::move(text),
            .font_size = INPUT_FONT_FACTOR * state.metrics.font_size};
}

// The dropdown's height follows the spacing and not the font: a spacing of 8 makes it 24.
ui::SpinnerOptions themed_spinner(const State& state, std::string text, std::vector<std::string> values,
                                  ui::SizeHint size_hint) {
    return {.size_hint = size_hint,
            .text = std::move(text),
            .values = std::move(values),
            .font_size = state.metrics.font_size,
            .dropdown_height = 3 * state.metrics.spacing(),
            .dropdown_font_size = state.metrics.font_size,
            .dropdown_bg_color = state.theme.button_color,
            .dropdown_text_color = state.theme.bn_text_color};
}

ui::BoxOptions spaced_row(const State& state, ui::SizeHint size_hint, double padding) {
    return spaced_box(state, ui::HORIZONTAL, size_hint, padding);
}

ui::BoxOptions spaced_column(const State& state, ui::SizeHint size_hint, double padding) {
    return spaced_box(state, ui::VERTICAL, size_hint, padding);
}

}  // namespace varnok
