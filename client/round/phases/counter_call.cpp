/*
 * Lets seats that hold two equal 7s or two equal jokers raise the trump after the first bottom
 * exchange. Candidates are listed once from the dealt counts, and each lap works through that
 * list: a turn strikes out the pairs a seat has used, declined or buried, and seats with none left
 * drop out when the lap ends. A call records its value in the round state as the new bar, then its
 * caller takes up and buries the bottom. The person's call comes in through counter_call_as_human
 * while count_down is waiting, and the two meet in has_anti_called.
 */
#include "client/round/phases/counter_call.h"

#include "client/round/phases/bottom_exchange.h"
#include "client/round/round.h"
#include "rules/gamerules/card_list.h"

namespace varnok {
namespace {

using namespace rules;
using Codes = std::vector<Suit>;

constexpr int COUNTDOWN_SECONDS = 30;

/// The trumps that a bot wants to hold after its counter-call.
constexpr std::size_t TRUMPS_FOR_A_SUIT = 7;
// Both limits include the pair itself: a bot calling with 7s needs five more trumps, one calling
// with jokers two more.
constexpr std::size_t TRUMPS_FOR_JOKERS = 4;

constexpr Bilingual HUMAN_COUNTER_CALLED{"Player {} anti_called trump suit: {}", "玩家 {} 反主 {}。"};
// The English text uses the suit code and the Chinese text the suit's name, hence the numbered
// arguments; both are passed, in this order.
constexpr Bilingual BOT_COUNTER_CALLED{"Player {0} anti-called trump suit: {1}", "玩家 {0} 反主了 {2}。"};

/// From weakest to strongest: ♦ ♣ ♥ ♠, the black jokers, the red ones.
int anti_call_suit_value(Suit code) {
    // Indexed by the suit code. The last two entries put the jokers at 5 and 6, above all four
    // suits.
    constexpr CallingCardCounts VALUES{{4, 3, 2, 1, 5, 6}};
    return VALUES[code];
}

Card calling_card(Suit code) {
    if (!is_joker(code)) return {LEAD_RANK, code};
    return code == Suit::red_joker ? RED_JOKER : BLACK_JOKER;
}

std::string describe(const Codes& codes) {
    return codes.empty() ? "[]" : fmt::format("['{}']", fmt::join(codes, "', '"));
}

std::string describe(const std::vector<CounterCallOptions>& list) {
    std::vector<std::string> entries;
    for (const auto& [seat, codes] : list) entries.push_back(fmt::format("{}: {}", seat, describe(codes)));
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

// Starts at the host, and the order of this list is the order in which seats are asked in both
// laps. Only a count of exactly 2 makes a pair; a seat without one is left out and gets no turn.
void list_seats_with_pairs(RoundState& state) {
    Seats anti_player_list;
    for (int turns = 0; turns < SEAT_COUNT; ++turns)
        anti_player_list.push_back(seat_after(*state.host_player, turns));
    APP_LOG(debug, "Anti player list: {}", anti_player_list);

    for (const Seat seat : anti_player_list) {
        Codes codes;
        std::ranges::copy_if(CALLING_SUITS, std::back_inserter(codes),
                             [&](Suit code) { return state.player(seat).calling_card_counts[code] == 2; });
        if (!codes.empty()) state.anti_player_able_list.push_back({seat, std::move(codes)});
    }
}

// An equal value is not enough: against a standing 4, only the jokers at 5 and 6 pass.
bool is_strong_enough(const RoundState& state, Suit code) {
    return anti_call_suit_value(code) > state.anti_called_trump_value;
}

// Bots and the person both come through here. The trump suit and its value change together, so a
// later seat is measured against the call that now stands. The host is left as he was.
void record_counter_call(RoundState& state, Seat seat, Suit code) {
    state.is_anti_called = true;
    state.last_anti_called_player = seat;
    state.anti_called_trump = state.trump_suit = code;
    state.anti_called_trump_value = anti_call_suit_value(code);
}

void wait_for_further_calls(Round& round, Turn& turn) {
    turn.pause(1);
    if (round.state.anti_called_trump == Suit::red_joker) return;  // Nothing beats them.
    round.display.show_message(round.texts().wait_anti_call_message);
    turn.pause(3);
}

/// Whether the person counter-called in time.
bool count_down(Round& round, Turn& turn) {
    HumanPlayer& human = round.state.human_player;
    // Without this reset, a call from the first lap would end the countdown of the second at once.
    human.has_anti_called = false;
    // counter_call_as_human sets the flag while a pause is running, and the loop looks at it after
    // each pause.
    for (int seconds = COUNTDOWN_SECONDS; seconds > 0 && !human.has_anti_called; --seconds) {
        round.display.show_message(round.texts().ask_anti_call_message + std::to_string(seconds));
        turn.pause(1);
    }
    // Needed when the time has run out; after a call the offers have already been withdrawn.
    round.withdraw_calls();
    return human.has_anti_called;
}

// The call has been recorded and shown by now, so only the cards are left to move.
void exchange_as_human(Round& round, Turn& turn) {
    take_up_bottom(round, round.state.human_player);
    round.display.update_hand_display();
    turn.pause(1);

    round.display.show_message(round.texts().wait_assign_bottom_message);
    bury_as_human(round, turn);
    turn.pause(1);

    round.display.update_bottom_display(Facing::down);
    round.display.update_hand_display();
    wait_for_further_calls(round, turn);
}

/// Leaves in `codes` what the person may still use in the next lap.
void take_human_turn(Round& round, Turn& turn, Codes& codes) {
    const auto is_usable = [&](Suit code) { return is_strong_enough(round.state, code); };
    // Leaves before any countdown, so the table does not wait 30 seconds for a person who has
    // nothing strong enough.
    if (std::ranges::none_of(codes, is_usable)) return;

    // Pairs that are too weak are passed along as well, marked as not usable.
    for (const Suit code : codes) round.offer_call(code, is_usable(code));
    if (!count_down(round, turn)) {
        // Letting the time run out gives up the second lap too, since an empty list is dropped at
        // the end of this one.
        codes.clear();
        return;
    }
    exchange_as_human(round, turn);
    // This is the suit just called. It was recorded during the countdown, so the optional holds a
    // value here.
    std::erase(codes, *round.state.anti_called_trump);
}

// Counts the hand as if `code` were trump already, so a bot judges the hand it would have after
// the call.
bool bot_wants_trump(const Player& bot, Suit code) {
    const Cards trumps = get_cards_of_suit(bot.hand, SuitGroup::trump, {code});
    APP_LOG(debug, "Player {} potential trump cards: {}", bot.player_id, trumps);
    return trumps.size() >= (is_joker(code) ? TRUMPS_FOR_JOKERS : TRUMPS_FOR_A_SUIT);
}

void counter_call_as_bot(Round& round, Turn& turn, Player& bot, Suit code) {
    // Recorded first, since the wait at the end reads the new trump to see whether anyone could
    // still answer.
    record_counter_call(round.state, bot.player_id, code);
    round.display.show_message(round.text(BOT_COUNTER_CALLED, bot.player_id, code, round.suit_name(code)));
    APP_LOG(info, "Player {} anti-called: {}", bot.player_id, calling_card(code));
    round.context.sounds.play(Effect::anti_call);
    round.display.show_call(bot.player_id, calling_card(code), CardStatus::pair, 0);
    turn.pause(1);

    take_up_bottom(round, bot);
    turn.pause(1);

    bury_as_bot(round, bot);
    turn.pause(1);

    round.display.update_bottom_display(Facing::down);
    wait_for_further_calls(round, turn);
}

/// A bot uses the weakest pair that suits its hand. Leaves in `codes` what it may still use in the next lap.
void take_bot_turn(Round& round, Turn& turn, Player& bot, Codes& codes) {
    // Sorting first makes the search below stop at the weakest pair that will do. With values 1, 4
    // and 5 against a standing 2, the 1 is removed, the 4 is tried with seven trumps required, and
    // then the 5 with four.
    std::ranges::sort(codes, {}, anti_call_suit_value);
    APP_LOG(debug, "Player {} has anti suits: {}", bot.player_id, describe(codes));
    std::erase_if(codes, [&](Suit code) { return !is_strong_enough(round.state, code); });

    const auto chosen = std::ranges::find_if(codes, [&](Suit code) { return bot_wants_trump(bot, code); });
    if (chosen == codes.end()) {
        // A bot that declines now is not asked again in the second lap.
        codes.clear();
        return;
    }
    counter_call_as_bot(round, turn, bot, *chosen);
    // `chosen` points into `codes`, so nothing may change that list between the search and this
    // line.
    codes.erase(chosen);
}

/// One lap. The host sits out the first, and nobody answers his own counter-call.
void anti_calling(Round& round, Turn& turn, int lap) {
    RoundState& state = round.state;
    if (state.anti_player_able_list.empty()) return;
    APP_LOG(debug, "Anti player able list for round {}: {}", lap, describe(state.anti_player_able_list));

    for (auto& [seat, codes] : state.anti_player_able_list) {
        // In the second lap the host may answer too. The last caller is read anew for each seat,
        // so a seat that has been outbid may call again when its place in the list comes.
        if ((lap == 1 && seat == state.host_player) || seat == state.last_anti_called_player) continue;

        // The pair may have been buried since the list was made.
        Player& player = state.player(seat);
        std::erase_if(codes,
                      [&](Suit code) { return std::ranges::count(player.hand, calling_card(code)) < 2; });

        state.current_player = seat;
        if (seat == HUMAN_SEAT) {
            take_human_turn(round, turn, codes);
        } else {
            take_bot_turn(round, turn, player, codes);
        }
    }
    // Done after the loop, because removing entries inside it would invalidate the iteration.
    std::erase_if(state.anti_player_able_list, [](const auto& options) { return options.codes.empty(); });
    APP_LOG(debug, "After possible anti-calling {}, bottom cards: {}", lap, state.bottom_cards);
}

void end_in_baguo(Round& round, Turn& turn) {
    round.display.show_call(*round.state.host_player, round.state.called_card(), CardStatus::pair);
    round.display.show_message(round.texts().baguo_message);
    // Enabled before the pause, so the button does not have to wait for the round to return.
    round.display.enable(TableButton::login);
    round.context.sounds.play(Effect::lost);
    turn.pause(2);
}

}  // namespace

bool run_counter_calls(Round& round, Turn& turn, bool is_baguo) {
    turn.pause(0.5);
    round.display.show_message(round.texts().wait_anti_call_message);
    turn.pause(2);

    list_seats_with_pairs(round.state);
    anti_calling(round, turn, 1);
    // Without a call in the first lap there is nothing new to answer, so no second lap is held. A
    // counter-call also saves a baguo: the round goes on although `is_baguo` is true.
    if (round.state.is_anti_called) {
        anti_calling(round, turn, 2);
    } else if (is_baguo) {
        end_in_baguo(round, turn);
        return false;
    }
    return true;
}

// Ends count_down through the flag and records the call. The bottom is not touched here;
// take_human_turn sees to it once the countdown has returned.
void counter_call_as_human(Round& round, Suit code) {
    round.state.human_player.has_anti_called = true;
    record_counter_call(round.state, HUMAN_SEAT, code);
    round.withdraw_calls();

    round.context.sounds.play(Effect::anti_call);
    round.display.update_trump_icon(0);
    round.display.show_message(round.text(HUMAN_COUNTER_CALLED, HUMAN_SEAT, round.suit_name(code)));
    round.display.show_call(HUMAN_SEAT, calling_card(code), CardStatus::pair, 0);
}

}  // namespace varnok
