#pragma once

#include <string>

#include "client/dialogs/themed_widgets.h"
#include "client/table/table_actions.h"

/// The look that the table's widgets share. Each takes the font size and the colours of the moment.
namespace varnok {

/// Every padding and spacing of the table: a hundredth of the window's shorter side.
double table_gap(const TableMetrics& metrics);

/// Centres the message line between the calling row and the player's own play.
double message_bar_height(const TableMetrics& metrics);

struct ButtonSpec {
    std::string text;
    const TableActions::Action& action;  ///< Looked at on each release, so it may be connected later.
    double min_interval;
    bool disabled = false;
};

ui::RoundedButton& add_button(ui::Widget& parent, const State& state, ui::SizeHint size_hint,
                              const ButtonSpec& button);

void add_spacer(ui::Widget& parent, ui::SizeHint size_hint);

}  // namespace varnok
