/*
 * Closes the calling phase, or stands in for it in a restored round, and readies the state for the
 * tricks. After a deal, the trump and the called card are announced first; then the hands are
 * sorted by the final trump, the teams are formed and the host is set to lead. The trump is copied
 * into each player here, so it must be settled by then.
 */
#include "client/round/phases/teams.h"

#include "client/round/phases/replay.h"
#include "client/round/round.h"

namespace varnok {
namespace {

using namespace rules;

constexpr Bilingual HOST_ALONE{"Host plays 1-v-3.", "庄家 1-v-3"};

void announce_counter_call(Round& round, Turn& turn) {
    // A counter-call in the called suit has shown both copies of the called card.
    if (round.state.anti_called_trump == round.state.called_suit) {
        // Set already here, so the trick loop does not announce a partner later.
        round.state.is_partner_revealed = true;
        round.display.show_message(round.text(HOST_ALONE));
        round.display.update_called_icon();
    }
    round.display.update_trump_icon();
    turn.pause(1);
}

// The deal showed this card face down; now it is turned up, and the table is cleared again for the
// first trick.
void announce_called_card(Round& round, Turn& turn) {
    const Card called_card = round.state.called_card();
    round.display.show_call(*round.state.host_player, called_card, CardStatus::face_up);
    round.display.show_message(round.texts().reveal_called_card_message + round.suit_name(called_card.suit) +
                               " .");
    round.display.update_called_icon(1);
    round.display.update_trump_icon(1);
    turn.pause(1);

    round.display.show_message("");
    round.display.clear_trick_display();
    turn.pause(1);
}

void form_teams(RoundState& state) {
    // Listed by seat from 0 to 3. The pointers let the loop below change the players in place.
    const std::array players{&state.player(0), &state.player(1), &state.player(2), &state.player(3)};
    state.teams = find_partners(players, state.called_card());
    // Each trick starts with the winner of the last, so this makes the host lead the first.
    state.trick_winner = *state.host_player;

    for (Player* player : players) {
        player->trump_suit = state.trump_suit;
        player->is_anti_called = state.is_anti_called;
        player->hand = sorted_hand(std::move(player->hand), state.trump());
        APP_LOG(debug, "Player {} hand: {}", player->player_id, player->hand);
    }
}

}  // namespace

void fix_trump_and_teams(Round& round, Turn& turn) {
    RoundState& state = round.state;
    if (state.is_anti_called) {
        announce_counter_call(round, turn);
    } else {
        round.display.show_message(round.texts().no_anti_call_message);
    }
    announce_called_card(round, turn);

    // Sorted ahead of form_teams so that the display shows the final order at once; the deal
    // sorted this hand without a trump.
    state.human_player.hand = sorted_hand(state.human_player.hand, state.trump());
    round.display.update_hand_display();
    turn.pause(1);

    round.display.enable(TableButton::login);
    form_teams(state);
    // Saving and loading are enabled only for a person who is signed in.
    if (round.context.account.IS_LOGGED_IN) {
        round.display.enable(TableButton::save);
        round.display.enable(TableButton::load);
    }
}

void show_restored_round(Round& round, Turn& turn) {
    APP_LOG(info, "------ Starting from saved game state. ------");
    TableDisplay& display = round.display;
    display.clear_table();
    display.update_hand_display();
    display.update_bottom_display(Facing::down);
    display.update_host_label(0.2);
    display.update_player_score(0.2);
    display.update_called_icon(0.3);
    display.update_trump_icon(0.3);

    // Takes the whole history, not the number chosen in the popup. No trick under way is passed,
    // which fits snapshots made at the start of a trick.
    replay_tricks(round, turn, round.state.trick_history);
    display.enable(TableButton::reselect);
    turn.pause(2);
}

}  // namespace varnok
