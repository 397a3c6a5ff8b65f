#pragma once

#include <concepts>

#include "rules/gamerules/bottom.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/self_play.h"
#include "rules/gamerules/teams.h"

namespace varnok::rules {

/// Tells every bot that the last player of the trick did not follow its plain suit, if so.
inline void record_void(Bots& bots, const Trick& trick, Trump trump) {
    const SuitGroup group = get_card_suit(trick.front().cards.front(), trump);
    const auto& [seat, played] = trick.back();
    if (group == SuitGroup::trump || cards_in_group(played, group, trump).size() == played.size()) return;

    for (Player& bot : bots) {
        Seats& seats = bot.suit_empty_players[*plain_suit(group)];
        if (!contains(seats, seat)) seats.push_back(seat);
    }
}

/// Plays a round as at the table, where the bots know their partners and who is void in what.
/// `decide(bot, trick)` makes each play. Returns the points of all tricks and the bottom.
int play_table_round(Random& random, Suit trump_suit,
                     std::invocable<const RuleBasedBot&, const Trick&> auto decide) {
    const Trump trump{trump_suit};
    Cards deck = create_deck();
    const Deal deal = deal_cards(deck, random);
    Bots bots = seat_bots(deal.hands, trump);

    Seat leader = static_cast<Seat>(random() % SEAT_COUNT);
    const auto [kept, buried] =
        discard_bottom(pickup_bottom(bots[leader].hand, deal.bottom, trump).hand, trump);
    bots[leader].hand = kept;
    find_partners({&bots[0], &bots[1], &bots[2], &bots[3]}, kept.front());

    int points = count_points(buried);
    while (!bots[leader].hand.empty()) {
        Trick trick;
        for (int turn = 0; turn < SEAT_COUNT; ++turn) {
            RuleBasedBot& bot = bots[seat_after(leader, turn)];
            trick.push_back({bot.player_id, decide(bot, trick)});
            remove_cards(bot.hand, trick.back().cards);
            record_void(bots, trick, trump);
        }
        points += calculate_score(trick);
        leader = get_winner(trick, trump);
    }
    return points;
}

}  // namespace varnok::rules
