#pragma once

namespace varnok {

class Turn;
struct Round;

enum class RoundStart {
    deal,    ///< From a reset state.
    resume,  ///< From a restored saved game.
};

/// Plays one round, phase by phase, to its result. It ends unscored when nobody can be host, and when the
/// host's baguo meets no counter-call.
void play_game_with_gui(Round& round, Turn& turn, RoundStart start);

}  // namespace varnok
