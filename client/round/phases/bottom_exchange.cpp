/*
 * Runs the host's exchange with the bottom and reports whether it is a baguo. The host takes the
 * bottom into the hand and then buries cards from it, chosen by the person or by `discard_bottom`.
 * Both ways end in `lay_down_bottom`, which makes the buried cards the new bottom of the round's
 * state.
 */
#include "client/round/phases/bottom_exchange.h"

#include "client/round/checks/burial_check.h"
#include "client/round/phases/deal.h"
#include "client/round/round.h"
#include "rules/gamerules/bottom.h"
#include "rules/gamerules/card_list.h"

namespace varnok {
namespace {

using namespace rules;

/// With this many trumps a bot would rather play alone than declare a baguo.
constexpr std::size_t TRUMPS_TO_PLAY_ALONE = 15;

// A bot with 14 trumps still wants it, and one with 15 does not.
bool bot_wants_baguo(const Player& bot, Trump trump) {
    const Cards possible_trump_cards = cards_in_group(bot.hand, SuitGroup::trump, trump);
    APP_LOG(debug, "Possible trump cards for player {}: {}", bot.player_id, possible_trump_cards);
    return possible_trump_cards.size() < TRUMPS_TO_PLAY_ALONE;
}

void lay_down_bottom(Round& round, Seat seat, Cards bottom) {
    round.state.bottom_cards = std::move(bottom);
    round.context.sounds.play(Effect::play_card);
    round.display.post(REDRAW_DELAY, [seat](TableView& view) { view.animate_assign_bottom(seat); });
}

}  // namespace

// `host_player` must be set, since it is read without a test.
bool exchange_bottom(Round& round, Turn& turn) {
    RoundState& state = round.state;
    Player& host = state.player(*state.host_player);
    const Card called_card = state.called_card();

    state.current_player = host.player_id;
    // Counted before `take_up_bottom`, which replaces the bottom cards.
    for (const Card card : state.bottom_cards) count_calling_card(host, card);
    take_up_bottom(round, host);
    turn.pause(1);

    // Tested before the burial, which can take a copy out of the hand.
    bool is_baguo = check_baguo(host.hand, called_card);
    if (host.player_id == HUMAN_SEAT) {
        round.display.update_hand_display();
        bury_as_human(round, turn);
        round.display.update_hand_display();
        // With both copies in hand, the person declares by burying one of them. `check_burial`
        // does not let both go.
        is_baguo = is_baguo && contains(state.bottom_cards, called_card);
    } else {
        // A bot decides before it buries, because `discard_bottom` takes the decision as an input.
        is_baguo = is_baguo && bot_wants_baguo(host, state.trump());
        bury_as_bot(round, host, is_baguo);
    }
    // After a baguo one called card no longer counts for the host, so a count of 2 becomes 1.
    if (is_baguo) --host.calling_card_counts[called_card.suit];

    round.display.update_bottom_display(Facing::down);
    return is_baguo;
}

void take_up_bottom(Round& round, Player& player) {
    auto [hand, bottom] = pickup_bottom(player.hand, round.state.bottom_cards, round.state.trump());
    player.hand = std::move(hand);
    round.state.bottom_cards = std::move(bottom);

    round.display.update_bottom_display(std::nullopt);
    round.context.sounds.play(Effect::play_card);
    round.display.post(REDRAW_DELAY, [seat = player.player_id](TableView& view) {
        view.animate_pickup_bottom(seat, BOTTOM_FLIGHT_TIME, FlightCurve::in_back);
    });
}

void bury_as_human(Round& round, Turn& turn) {
    HumanPlayer& human = round.state.human_player;
    Cards bottom = human.choose_bottom(round, turn);
    // `choose_bottom` leaves the cards in the hand. They are removed while `bottom` still holds
    // them, as the next call moves them away.
    remove_cards(human.hand, bottom);
    lay_down_bottom(round, HUMAN_SEAT, std::move(bottom));
}

void bury_as_bot(Round& round, Player& bot, bool is_baguo) {
    auto [hand, bottom] = discard_bottom(bot.hand, round.state.trump(), is_baguo, round.state.called_suit);
    bot.hand = std::move(hand);
    lay_down_bottom(round, bot.player_id, std::move(bottom));
}

}  // namespace varnok
