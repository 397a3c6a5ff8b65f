/*
 * Plays tricks until the hands are empty. A trick starts with a snapshot of the state, asks the
 * four seats for cards, beginning with the last winner, and ends by moving into the history while
 * its points go to the new winner. `trick_in_progress` links these steps: when it is empty the
 * next play leads, otherwise its first play sets the length for the others. Voids and the partner
 * are noted in the shared state as plays reveal them.
 */
#include "client/round/phases/trick_loop.h"

#include <ctime>

#include "client/round/checks/play_check.h"
#include "client/round/phases/replay.h"
#include "client/round/round.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/pattern.h"

namespace varnok {
namespace {

using namespace rules;

std::string make_game_state_id(const Context& context) {
    return fmt::format("Varnok-{}-{}", context.settings.params.nickname, std::time(nullptr));
}

Cards ask_for_cards(Round& round, Turn& turn, Player& player) {
    RoundState& state = round.state;
    const Seat seat = player.player_id;
    state.current_player = seat;
    APP_LOG(debug, "Player {} has {} cards.", seat, player.hand.size());
    // A waiting request for the history is served here only before a bot's turn; the empty text
    // clears the message afterwards.
    if (seat != HUMAN_SEAT && state.human_player.ready_to_show_trick_history.is_set()) {
        serve_history_request(round, turn, "");
    }

    APP_LOG(debug, "Player {}'s hand before playing: {}", seat, player.hand);
    // Copied for each turn, since any play before it may have shown a new void.
    player.suit_empty_players = state.suit_empty_players;
    // Bots are stored from seat 1 on, so seat 3 is `bots.at(2)`.
    Cards cards = seat == HUMAN_SEAT ? state.human_player.play(round, turn)
                                     : state.bots.at(seat - 1).play(state.trick_in_progress);
    APP_LOG(debug, "Player {} played: {}", seat, cards);
    return cards;
}

// A lead may have any length, but a follow must match it, or the hands would no longer run out
// together. The hand passed on is still the full one, since play_turn removes the cards later.
Cards with_length_of_lead(const RoundState& state, const Player& player, Cards cards) {
    if (state.trick_in_progress.empty()) return cards;
    const Cards& lead = state.trick_in_progress.front().cards;
    if (cards.size() == lead.size()) return cards;

    APP_LOG(err, "Error: Player {} played {} cards, expected {}.", player.player_id, cards.size(),
            lead.size());
    return fit_follow(std::move(cards), player.hand, lead, state.trump());
}

void acknowledge_human_play(Round& round, Turn& turn) {
    round.display.update_hand_display();
    if (round.state.human_player.is_time_up) return;  // That notice has yet to be read.

    // Taken and emptied in one step, so the message is shown once. An empty text is shown too,
    // which clears the old message but needs no pause.
    const std::string flush_msg = std::exchange(round.state.flush_msg, {});
    round.display.show_message(flush_msg);
    if (!flush_msg.empty()) turn.pause(0.3);
}

Effect sound_of(PatternKind pattern, bool is_lead) {
    // A flush has its own sound only as a lead; when following, it gets one of the other two.
    if (is_lead && is_flush(pattern)) return Effect::flush;
    return pattern == PatternKind::tractor ? Effect::tractor : Effect::play_card;
}

/// Remembers a seat that did not follow a plain suit.
void track_void(RoundState& state, const Play& follow) {
    const auto lead_suit =
        plain_suit(get_card_suit(state.trick_in_progress.front().cards.front(), state.trump()));
    // No value means that trump was led, which says nothing about the plain suits.
    if (!lead_suit) return;

    Seats& void_seats = state.suit_empty_players[*lead_suit];
    // One card of another suit is enough: a pair answered with one card of the suit and one other
    // shows that the suit has run out.
    const bool is_void = std::ranges::any_of(follow.cards, [&](Card card) { return card.suit != lead_suit; });
    if (is_void && !contains(void_seats, follow.seat)) void_seats.push_back(follow.seat);
}

/// Whether this play shows the table who is on the host's side.
bool reveals_partner(const RoundState& state, const Play& play) {
    // Three plays settle the matter: both copies at once, a single copy from a seat other than the
    // host, or the host's last copy when he plays alone. If he plays the first of two, the other
    // is still found in his hand and nothing is revealed yet.
    const Card called_card = state.called_card();
    const auto count = std::ranges::count(play.cards, called_card);
    if (count == 2) {
        APP_LOG(info, "Player {} revealed both called cards {}, 1-v-3", play.seat, called_card);
    } else if (count == 1 && play.seat != state.host_player) {
        APP_LOG(info, "Player {} revealed the called card {}, partner revealed", play.seat, called_card);
    } else if (count == 1 && state.is_1v3() && !contains(state.player(play.seat).hand, called_card)) {
        APP_LOG(info, "Player {} revealed the second called card {}, 1-v-3", play.seat, called_card);
    } else {
        return false;
    }
    return true;
}

void play_turn(Round& round, Turn& turn, Player& player) {
    RoundState& state = round.state;
    const Play play{player.player_id, with_length_of_lead(state, player, ask_for_cards(round, turn, player))};
    // Comes after the length check, which needs the full hand, and before reveals_partner, which
    // looks for a second copy in what is left.
    remove_cards(player.hand, play.cards);
    if (play.seat == HUMAN_SEAT) acknowledge_human_play(round, turn);

    // Read before this play joins the trick, after which the trick is no longer empty.
    const bool is_lead = state.trick_in_progress.empty();
    round.context.sounds.play(sound_of(detect_pattern(play.cards, state.trump()), is_lead));
    if (!is_lead) track_void(state, play);
    state.trick_in_progress.push_back(play);
    round.display.update_trick_display(play);

    // The flag stays set, so the announcement is not repeated in later tricks.
    if (!state.is_partner_revealed && reveals_partner(state, play)) {
        state.is_partner_revealed = true;
        round.display.show_message(round.texts().partner_revealed_message);
    }
    turn.pause(1);
}

void collect_trick(RoundState& state) {
    // The exchange leaves `trick_in_progress` empty, so the next play counts as a lead.
    const Trick& trick = state.trick_history.emplace_back(std::exchange(state.trick_in_progress, {}));
    const int score = calculate_score(trick);
    state.trick_winner = get_winner(trick, state.trump());
    // The winner's own score grows on either side, the attack total only when he is an attacker.
    // If a defender wins 10 points, his score rises by 10 and the total stays.
    state.player(state.trick_winner).score += score;
    if (state.is_attacker(state.trick_winner)) state.total_attack_score += score;
}

void play_trick(Round& round, Turn& turn) {
    RoundState& state = round.state;
    // Taken before the first card, so a snapshot holds no half-played trick.
    state.game_state = state.snapshot(make_game_state_id(round.context));
    round.display.enable(TableButton::play);
    round.display.enable(TableButton::auto_play);
    round.display.show_message("");

    // `trick_winner` changes in collect_trick, after this loop, so the turns are all counted from
    // the same seat.
    for (int turns = 0; turns < SEAT_COUNT; ++turns) {
        play_turn(round, turn, state.player(seat_after(state.trick_winner, turns)));
    }
    collect_trick(state);
    round.display.update_player_score();
    turn.pause(1);
    round.display.clear_trick_display();
}

}  // namespace

void play_tricks(Round& round, Turn& turn) {
    RoundState& state = round.state;
    round.display.enable(TableButton::history);
    // Drops a request left over from before the first trick.
    state.human_player.ready_to_show_trick_history.clear();
    APP_LOG(debug, "Defense team: {}, Attack team: {}", state.teams.defense_team, state.teams.attack_team);
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        // After a deal the hands are sorted already, but a restored round arrives without that
        // step.
        state.player(seat).hand = sorted_hand(state.player(seat).hand, state.trump());
    }

    // Every play has the length of its lead, so the four hands run out together.
    while (!state.human_player.hand.empty()) play_trick(round, turn);
}

}  // namespace varnok
