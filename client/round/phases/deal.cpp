/*
 * Deals the shuffled deck one card per seat and lap, with a flight and a pause for each, until
 * someone calls a suit; the remaining hand cards then go out at once. A bot's call is tried right
 * after its own card, while the person's comes in through call_as_human during the deal. Both
 * appoint the host, and the dealer watches `is_called` to leave the slow deal. The 7s and jokers
 * are counted with each card dealt, because calling here and counter-calling later both depend on
 * those counts.
 */
#include "client/round/phases/deal.h"

#include "client/round/round.h"
#include "client/round/scope_exit.h"
#include "rules/gamerules/card_list.h"

namespace varnok {
namespace {

using namespace rules;

/// A bot calls a suit once it holds this many cards of it.
constexpr int SUIT_LENGTH_TO_CALL = 6;

constexpr Bilingual HUMAN_CALLED{"You called the suit {} and is the host of this round.",
                                 "你亮了 {}，是本轮的庄家。"};
constexpr Bilingual BOT_CALLED{"Player {} called the card and is the host of this round.",
                               "玩家 {} 亮牌了，是本轮的庄家。"};
constexpr Bilingual HUMAN_ASSIGNED{"You are assigned as the host of this round.", "你被分配为本轮的庄家。"};
constexpr Bilingual BOT_ASSIGNED{"Player {} is assigned as the host of this round.",
                                 "玩家 {} 被分配为本轮的庄家。"};
constexpr Bilingual REST_DEALT{"The rest of the cards are dealt.", "剩下的牌发完了。"};

/// Only a single 7 can be called: its twin names the partner.
bool may_call(const Player& player, Suit suit) {
    return player.calling_card_counts[suit] == 1;
}

// `dealt_` is both the number of hand cards given out and the index of the next one; the deck
// itself is not changed. Since the person's call can come between two cards, `is_called` is read
// from the state each time.
class Dealer {
public:
    Dealer(Round& round, Turn& turn)
        : round_(round), state_(round.state), turn_(turn), deck_(round.sources.shuffled_deck()) {}

    bool deal() {
        while (has_cards_left() && !state_.is_called) deal_once_around();

        if (state_.is_called) {
            deal_the_rest();
        } else if (!assign_host()) {
            round_.display.show_message(round_.texts().no_call_message);
            APP_LOG(info, "No one has called, stopping the game.");
            return false;
        }
        // The hands are dealt from the front of the deck, so the bottom is taken from the back.
        state_.bottom_cards = last(BOTTOM_SIZE, deck_);
        return true;
    }

private:
    bool has_cards_left() const { return dealt_ < HAND_SIZE * SEAT_COUNT; }

    // The seat follows from the count: with four seats, card 0 goes to seat 0 and card 5 to seat
    // 1. This agrees with the seat in the lap loop because slow laps are always whole.
    void give_card() {
        Player& player = state_.player(static_cast<Seat>(dealt_ % SEAT_COUNT));
        player.hand.push_back(deck_.at(dealt_++));
        count_calling_card(player, player.hand.back());
    }

    void deal_once_around() {
        // Read before dealing, since each card raises `dealt_`.
        const bool is_first = dealt_ == 0;
        // A call in the middle does not break off the lap, so the hands are equally long at its
        // end.
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat) deal_with_flight(seat);

        // The person's call shows itself, and holds up only the very first lap.
        if (state_.is_called && (state_.host_player != HUMAN_SEAT || is_first)) show_called_card();
    }

    /// The pause is read anew each time, since the person's call halves it.
    void deal_with_flight(Seat seat) {
        // A card takes one and a half times the wait time: half of it for the flight, then the
        // full pause after landing.
        const double flight_time = state_.deal_wait_time / 2;
        // Seat and time are captured by value, since a posted action may run after this call has
        // moved on.
        round_.display.post(0.02, [=](TableView& view) {
            view.animate_pickup_bottom(seat, flight_time, FlightCurve::linear);
        });
        turn_.pause(flight_time);

        give_card();
        if (seat == HUMAN_SEAT) {
            if (!state_.is_called) offer_calls();
            show_human_hand();
        } else if (!state_.is_called) {
            let_bot_call(state_.player(seat));
        }
        turn_.pause(state_.deal_wait_time);
    }

    // Offered again after each of the person's cards, since a second 7 of a suit takes away a call
    // that was possible before.
    void offer_calls() {
        for (const Suit suit : SUITS) round_.offer_call(suit, may_call(state_.human_player, suit));
    }

    void show_human_hand() {
        // The trump can still change through counter-calls, so the hand is sorted by the default
        // Trump for now.
        state_.human_player.hand = sorted_hand(state_.human_player.hand, Trump{});
        round_.display.update_hand_display();
    }

    // The 7 itself counts toward the length. Six hearts with one 7 among them are enough; five are
    // not, and neither are six with both 7s. If several suits qualify, the first in SUITS is
    // called.
    void let_bot_call(const Player& bot) {
        const auto suit = std::ranges::find_if(SUITS, [&](Suit candidate) {
            return may_call(bot, candidate) &&
                   std::ranges::count(bot.hand, candidate, &Card::suit) >= SUIT_LENGTH_TO_CALL;
        });
        if (suit == SUITS.end()) return;

        round_.appoint_host(bot.player_id, *suit);
        round_.display.show_message(round_.text(BOT_CALLED, bot.player_id));
        APP_LOG(info, "Player {} called the card: {}", bot.player_id, *suit);
        round_.context.sounds.play(Effect::call);
    }

    void show_called_card() {
        round_.display.show_call(*state_.host_player, state_.called_card(), CardStatus::face_down);
        turn_.pause(1);
    }

    // There are no flights and no offers here, but give_card still counts the 7s and jokers for
    // the counter-calls.
    void deal_the_rest() {
        turn_.pause(1);
        while (has_cards_left()) give_card();
        round_.display.show_message(round_.text(REST_DEALT));
        show_human_hand();
    }

    // Comes after all hand cards are dealt and goes through seats from 0 up, each with the suits
    // in the order of SUITS. It fails when no seat holds a single 7, that is, when both copies of
    // each lie together or in the bottom.
    bool assign_host() {
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
            for (const Suit suit : SUITS) {
                if (!may_call(state_.player(seat), suit)) continue;
                announce_assigned_host(seat, suit);
                return true;
            }
        }
        return false;
    }

    void announce_assigned_host(Seat seat, Suit suit) {
        round_.appoint_host(seat, suit);
        // HUMAN_ASSIGNED has no placeholder, so the seat shows up only in the other text.
        round_.display.show_message(round_.text(seat == HUMAN_SEAT ? HUMAN_ASSIGNED : BOT_ASSIGNED, seat));
        if (seat == HUMAN_SEAT) round_.display.update_called_icon();
        APP_LOG(info, "Player {} is assigned to call the card: {}", seat, suit);
        show_called_card();
    }

    Round& round_;
    RoundState& state_;
    Turn& turn_;
    const Cards deck_;
    std::size_t dealt_ = 0;
};

// Runs after a failed deal as well, which is why the log allows for an empty bottom.
void finish_dealing(Round& round) {
    const Cards& bottom = round.state.bottom_cards;
    APP_LOG(debug, "Bottom cards after dealing: {}", bottom.empty() ? "None" : fmt::format("{}", bottom));
    round.display.enable(TableButton::reselect);
    round.display.enable(TableButton::help);
    round.context.sounds.stop(Effect::deal);
    APP_LOG(info, "------------ Cards dealt ------------");
}

}  // namespace

bool deal_cards_gui(Round& round, Turn& turn) {
    APP_LOG(info, "------------ Dealing cards ------------");
    round.context.sounds.play(Effect::deal, Repeat::loop);
    round.display.disable(TableButton::help);
    // Set up before the deal starts, so the looping sound stops and the help button returns on
    // either result.
    const ScopeExit finish([&] { finish_dealing(round); });
    return Dealer(round, turn).deal();
}

void call_as_human(Round& round, Suit suit) {
    round.appoint_host(HUMAN_SEAT, suit);
    // deal_with_flight reads this value for its next pauses, so the rest of the lap runs with half
    // the usual wait.
    round.state.deal_wait_time = DEAL_WAIT_TIME / 2;
    round.context.sounds.play(Effect::call);

    const std::string message = round.text(HUMAN_CALLED, round.suit_name(suit));
    round.display.show_message(message);
    APP_LOG(info, "{}", message);
    round.display.update_called_icon(0.2);
    round.display.show_call(HUMAN_SEAT, round.state.called_card(), CardStatus::face_down, 0.5);
}

void count_calling_card(Player& player, Card card) {
    // With the default Trump no suit is trump, so only 7s and jokers pass. Jokers have suit codes
    // of their own and are counted under those.
    if (is_permanent_trump(card, Trump{})) ++player.calling_card_counts[card.suit];
}

}  // namespace varnok
