/*
 * Decides whether a saved game is consistent enough to continue. It winds the game back to the
 * deal by returning the played cards to their hands, then checks that the deal uses the whole deck
 * and that the saved teams follow from it. The cheaper checks run first, and the later steps rely
 * on them.
 */
#include "client/round/saving/game_state.h"

#include <numeric>

#include "rules/gamerules/card_list.h"

namespace varnok {
namespace {

using namespace rules;

bool is_whole_trick(const Trick& trick) {
    if (trick.size() != SEAT_COUNT || trick.front().cards.empty()) return false;
    // Seats must follow the leader in play order, with as many cards as the lead.
    for (int turn = 1; turn < SEAT_COUNT; ++turn) {
        if (trick[turn].seat != seat_after(trick.front().seat, turn)) return false;
        if (trick[turn].cards.size() != trick.front().cards.size()) return false;
    }
    return true;
}

/// The hands as they were before the first trick.
Hands opening_hands(const GameState& state) {
    Hands hands = state.saved_hands;
    for (const Trick& trick : state.trick_history) {
        for (const auto& [seat, cards] : trick)
            hands[seat].insert(hands[seat].end(), cards.begin(), cards.end());
    }
    return hands;
}

// The sizes add up to the deck, four hands of 25 and a bottom of 8 making 108, so holding every
// card also rules out extras and duplicates.
bool is_whole_deal(const Hands& hands, CardSpan bottom) {
    return bottom.size() == BOTTOM_SIZE &&
           std::ranges::all_of(hands, [](const Cards& hand) { return hand.size() == HAND_SIZE; }) &&
           holds_all(concat({flatten(hands), bottom}), create_deck());
}

bool has_rightful_teams(const GameState& state, const Hands& hands) {
    // `is_playable` has already made sure that the suit and the host are set.
    const Card called_card{state.trump_rank, *state.called_suit};
    if (!contains(hands[*state.host_player], called_card)) return false;

    std::vector<Player> players;
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        players.emplace_back(seat, state.trump_suit, state.trump_rank).hand = hands[seat];
    }
    // Pointers are taken only now, because a growing vector may move its players.
    const Teams teams = find_partners({&players[0], &players[1], &players[2], &players[3]}, called_card);
    return teams == state.saved_teams &&
           std::ranges::equal(players, state.saved_partners, {}, &Player::partner_id);
}

}  // namespace

int attack_score(const GameState& state) {
    int points = 0;
    // With attackers in seats 1 and 3 and scores of 0, 25, 10 and 40, this gives 65.
    for (const Seat seat : state.saved_teams.attack_team) points += state.saved_scores[seat];
    return points;
}

bool is_playable(const GameState& state) {
    if (!state.host_player || !state.called_suit || !state.trump_suit) return false;
    // An empty first hand means that no trick is left to play.
    if (state.trump_rank != LEAD_RANK || state.saved_hands.front().empty()) return false;
    if (std::reduce(state.saved_scores.begin(), state.saved_scores.end()) > DECK_POINTS) return false;
    if (!std::ranges::all_of(state.trick_history, is_whole_trick)) return false;

    const Hands hands = opening_hands(state);
    return is_whole_deal(hands, state.bottom_cards) && has_rightful_teams(state, hands);
}

}  // namespace varnok
