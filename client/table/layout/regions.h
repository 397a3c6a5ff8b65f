#pragma once

#include "client/table/game_screen.h"

/// Each function adds one region to the table and fills in the names of its widgets.
namespace varnok {

/// All regions, from the top of the window down. A later one lies over the earlier ones.
void build_table(GameScreen& table);

/// The status boxes, the seat opposite and the game buttons.
void add_top_bar(GameScreen& table);

/// The avatar of `seat` beside its name, title and host lines, as the next cell of `row`.
void add_seat_panel(GameScreen& table, ui::Widget& row, rules::Seat seat);

}  // namespace varnok
