/*
 * Sizes taken from the window's dimensions, and a helper that gives a table button its look, its
 * disabled state and a debounced action.
 */
#include "client/table/layout/table_style.h"

#include <algorithm>

#include "widgets/tapguard/tapguard.h"

namespace varnok {

double table_gap(const TableMetrics& metrics) {
    return 0.01 * std::min(metrics.window.width, metrics.window.height);
}

double message_bar_height(const TableMetrics& metrics) {
    return 0.11 * metrics.window.height;
}

ui::RoundedButton& add_button(ui::Widget& parent, const State& state, ui::SizeHint size_hint,
                              const ButtonSpec& button) {
    auto& added = parent.add<ui::RoundedButton>(themed_button(state, button.text, size_hint));
    added.set_disabled(button.disabled);
    // Captures a reference to the action itself, not to the short-lived spec, so a handler
    // assigned later is the one that runs. The action must therefore outlive the button.
    ui::bind_debounced_once(
        added.on_release, [&action = button.action] { action(); }, button.min_interval);
    return added;
}

void add_spacer(ui::Widget& parent, ui::SizeHint size_hint) {
    parent.add<ui::Widget>({.size_hint = size_hint});
}

}  // namespace varnok
