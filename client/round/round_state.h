#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/round/human_player.h"
#include "client/round/saving/game_state.h"
#include "client/round/table_view.h"
#include "rules/gamerules/rule_based_bot.h"

namespace varnok {

/// A seat, and the pairs of 7s and jokers that it may still counter-call with.
struct CounterCallOptions {
    rules::Seat seat;
    std::vector<rules::Suit> codes;
};

/// Everything about the current round. `RoundState{}` is the state before any round; a finished round stays
/// until the next one, so that its tricks can be replayed.
struct RoundState {
    RoundState() = default;
    /// The round that `saved`, which is playable, describes.
    RoundState(const GameState& saved, int attackers_points);

    /// The position as a saved game. Only between tricks.
    GameState snapshot(std::string game_state_id) const;

    rules::Player& player(rules::Seat seat);
    const rules::Player& player(rules::Seat seat) const;
    rules::Hands hands() const;

    rules::Trump trump() const { return {trump_suit, trump_rank}; }
    /// Only once trump has been called.
    rules::Card called_card() const { return {trump_rank, called_suit.value()}; }
    bool is_attacker(rules::Seat seat) const { return rules::contains(teams.attack_team, seat); }
    bool is_host_alone() const { return teams.defense_team.size() == 1; }
    /// The person is the host, and plays alone against three.
    bool is_1v3() const { return is_host_alone() && !is_attacker(HUMAN_SEAT); }

    // The seats
    HumanPlayer human_player{HUMAN_SEAT, std::nullopt, rules::LEAD_RANK};
    std::array<rules::RuleBasedBot, 3> bots{{{1, std::nullopt, rules::LEAD_RANK},
                                             {2, std::nullopt, rules::LEAD_RANK},
                                             {3, std::nullopt, rules::LEAD_RANK}}};
    std::optional<rules::Seat> current_player;
    bool is_auto_play = false;

    // The deal and the call
    double deal_wait_time = DEAL_WAIT_TIME;
    rules::BySuit<bool, rules::CALLING_SUITS.size()> calls_on_offer;  ///< To the person, right now.
    bool is_called = false;
    std::optional<rules::Seat> host_player;
    std::optional<rules::Suit> called_suit;
    std::optional<rules::Suit> trump_suit;
    rules::Rank trump_rank = rules::LEAD_RANK;

    // The bottom and the counter-calls
    rules::Cards bottom_cards;      ///< Empty during the deal and while a seat has taken it up.
    std::string assign_bottom_msg;  ///< Why Assign refused; shown until the selection changes.
    std::vector<CounterCallOptions> anti_player_able_list;  ///< In play order from the host on.
    bool is_anti_called = false;
    std::optional<rules::Seat> last_anti_called_player;
    std::optional<rules::Suit> anti_called_trump;
    int anti_called_trump_value = 0;

    // The tricks
    rules::Teams teams;
    bool is_partner_revealed = false;
    rules::Seat trick_winner = 0;  ///< Leads the current trick.
    rules::Trick trick_in_progress;
    std::vector<rules::Trick> trick_history;
    rules::VoidTable suit_empty_players;
    std::string flush_msg;                ///< How the person's flush fared; shown after the play.
    std::int64_t total_attack_score = 0;  ///< The attackers' trick points; after scoring, their total.
    std::optional<GameState> game_state;  ///< The position at the start of the current trick.
    bool is_game_over = false;            ///< The round has reached its result.
};

}  // namespace varnok
