#pragma once

#include "client/round/saving/game_state.h"

namespace varnok {

class Turn;
struct Round;

// A saved game is a file and a small record on the server, which names it, counts its loads and keeps the
// attackers' points. Only a file that the server names can be loaded. Until the server has taken a new save,
// the game before it stays in a file of its own, and a save that it did not take stays there too, in case it
// takes it later: a crash or a slow server loses neither game, and Load takes the one that the server names.

/// Saves both or neither: after a failure, of which the person is warned, the previous game is still there.
void save_game(Round& round, Turn& turn, const GameState& game_state);

/// Checks the files against the server, counts the load and makes it the round's state.
/// False, with the reason on the table, when it cannot be loaded.
bool restore_saved_game(Round& round, Turn& turn);

}  // namespace varnok
