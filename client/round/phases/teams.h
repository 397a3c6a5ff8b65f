#pragma once

namespace varnok {

class Turn;
struct Round;

/// Announces the final trump and the called card, whose holders defend, and readies the seats for play.
void fix_trump_and_teams(Round& round, Turn& turn);

/// Stands in for all the phases up to here when a saved game goes on: draws it and replays its tricks.
void show_restored_round(Round& round, Turn& turn);

}  // namespace varnok
