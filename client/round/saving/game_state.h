#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "rules/gamerules/player.h"
#include "rules/gamerules/teams.h"
#include "rules/gamerules/trick.h"

namespace varnok {

/// The points in the whole deck.
inline constexpr int DECK_POINTS = 200;

/// A saved game: a round as it stands at the start of a trick.
struct GameState {
    std::string game_state_id;
    bool is_called = false;
    std::optional<rules::Suit> called_suit;
    std::optional<rules::Seat> host_player;
    bool is_anti_called = false;
    std::optional<rules::Suit> anti_called_trump;
    rules::Cards bottom_cards;
    rules::Rank trump_rank = rules::LEAD_RANK;
    std::optional<rules::Suit> trump_suit;
    std::array<int, rules::SEAT_COUNT> saved_scores{};
    rules::Hands saved_hands;
    std::array<rules::Seats, rules::SEAT_COUNT> saved_partners;
    rules::Teams saved_teams;
    rules::Seat saved_trick_winner = 0;  ///< The seat that leads next.
    std::vector<rules::Trick> trick_history;
    bool is_partner_revealed = false;
    rules::VoidTable suit_empty_players;

    friend bool operator==(const GameState&, const GameState&) = default;
};

/// The points that the attackers had taken by then.
int attack_score(const GameState& state);

/// Whether a round can go on from here: one whole deck, even hands and tricks, and the teams that the called
/// card makes. All seats must lie between 0 and 3, as they do in what `read_game_state` returns.
bool is_playable(const GameState& state);

/// The record as it is kept on disk.
Json to_record(const GameState& state);

/// A missing key takes its default. Nothing when a value is of the wrong type or range, or the game is not
/// playable.
std::optional<GameState> read_game_state(const Json& record);

}  // namespace varnok
