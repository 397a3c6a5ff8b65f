#pragma once

namespace varnok {

class Turn;
struct Round;

/// Plays tricks until the hands are empty, taking a saved game before each.
void play_tricks(Round& round, Turn& turn);

}  // namespace varnok
