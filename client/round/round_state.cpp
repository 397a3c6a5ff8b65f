/*
 * Converts between the live round and its saved form, and maps seats to players. Restoring copies
 * the shared fields and then rebuilds the four players seat by seat; a snapshot gathers the same
 * data back into arrays indexed by seat. The attackers' points are not part of the snapshot, so
 * they are passed in separately when restoring.
 */
#include "client/round/round_state.h"

namespace varnok {

using rules::Seat;
using rules::SEAT_COUNT;

// Members not listed keep their defaults, among them the trick in progress and the calls on offer.
RoundState::RoundState(const GameState& saved, int attackers_points)
    : is_called(saved.is_called),
      host_player(saved.host_player),
      called_suit(saved.called_suit),
      trump_suit(saved.trump_suit),
      trump_rank(saved.trump_rank),
      bottom_cards(saved.bottom_cards),
      is_anti_called(saved.is_anti_called),
      anti_called_trump(saved.anti_called_trump),
      teams(saved.saved_teams),
      is_partner_revealed(saved.is_partner_revealed),
      trick_winner(saved.saved_trick_winner),
      trick_history(saved.trick_history),
      suit_empty_players(saved.suit_empty_players),
      total_attack_score(attackers_points) {
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        // The player is replaced first, with the saved trump, and then filled in; the other way
        // round the saved hand and score would be lost.
        rules::Player& seated = player(seat) = rules::Player(seat, trump_suit, trump_rank);
        seated.score = saved.saved_scores[seat];
        seated.hand = saved.saved_hands[seat];
        seated.partner_id = saved.saved_partners[seat];
        seated.is_anti_called = is_anti_called;
    }
}

// Cards of an unfinished trick have no place in the result, which is why it may be taken only
// between tricks.
GameState RoundState::snapshot(std::string game_state_id) const {
    const auto of_each_seat = [this](auto member) {
        return std::array{player(0).*member, player(1).*member, player(2).*member, player(3).*member};
    };
    return {.game_state_id = std::move(game_state_id),
            .is_called = is_called,
            .called_suit = called_suit,
            .host_player = host_player,
            .is_anti_called = is_anti_called,
            .anti_called_trump = anti_called_trump,
            .bottom_cards = bottom_cards,
            .trump_rank = trump_rank,
            .trump_suit = trump_suit,
            .saved_scores = of_each_seat(&rules::Player::score),
            .saved_hands = hands(),
            .saved_partners = of_each_seat(&rules::Player::partner_id),
            .saved_teams = teams,
            .saved_trick_winner = trick_winner,
            .trick_history = trick_history,
            .is_partner_revealed = is_partner_revealed,
            .suit_empty_players = suit_empty_players};
}

rules::Player& RoundState::player(Seat seat) {
    if (seat == HUMAN_SEAT) return human_player;
    // Seats 1 to 3 map to bots 0 to 2. `at` throws for a seat of 4 or more.
    return bots.at(seat - 1);
}

const rules::Player& RoundState::player(Seat seat) const {
    if (seat == HUMAN_SEAT) return human_player;
    return bots.at(seat - 1);
}

rules::Hands RoundState::hands() const {
    return {player(0).hand, player(1).hand, player(2).hand, player(3).hand};
}

}  // namespace varnok
