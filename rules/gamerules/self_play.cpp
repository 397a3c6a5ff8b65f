/*
 * Runs complete rounds between four bots: shuffle and deal, choose the trump, seat the bots, swap
 * the bottom, then play tricks until the cards run out. The winner of each trick leads the next
 * one, and points count only when an attacker wins them. The bots' hands are the shared state: the
 * bottom exchange changes one of them, and then they shrink with each trick. One random source is
 * passed through all rounds, so later deals depend on earlier ones having drawn from it.
 */
#include "rules/gamerules/self_play.h"

#include <algorithm>
#include <utility>

#include "common/log.h"
#include "rules/gamerules/bottom.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/format.h"
#include "rules/gamerules/teams.h"
#include "rules/gamerules/trump_choice.h"

namespace varnok::rules {
namespace {

/// The defence holds as long as the attackers take no more than this.
constexpr int DEFENSE_LIMIT = 80;

/// Returns the buried cards.
Cards exchange_bottom(Player& owner, CardSpan bottom_cards, Trump trump) {
    // The pick-up comes first, so the owner can bury cards of the bottom as well as of the hand.
    auto [kept, buried] = discard_bottom(pickup_bottom(owner.hand, bottom_cards, trump).hand, trump);
    owner.hand = std::move(kept);
    // A structured binding is not moved implicitly on return; without `std::move` the cards would
    // be copied.
    return std::move(buried);
}

// Stores the plays in turn order with the leader first, which `get_winner` relies on.
Trick play_trick(Bots& bots, Seat leader) {
    Trick trick;
    trick.reserve(SEAT_COUNT);
    for (int turn = 0; turn < SEAT_COUNT; ++turn) {
        const Seat seat = seat_after(leader, turn);
        RuleBasedBot& bot = bots.at(seat);
        Cards cards = bot.play(trick);
        // The leader's count binds the others. The leader's own play, made while the trick is
        // empty, is not cut.
        if (!trick.empty()) cards = first(trick.front().cards.size(), std::move(cards));

        LIB_LOG(debug, "Player {} plays: {}", seat, cards);
        // `play` is const and leaves the hand as it is, so the cards are taken out here, before
        // the next line moves the list away.
        remove_cards(bot.hand, cards);
        trick.push_back({seat, std::move(cards)});
    }
    return trick;
}

void play_round(Random& random) {
    Cards deck = create_deck();
    const auto [hands, bottom] = deal_cards(deck, random);
    const auto [trump_owner, trump_suit, trump_rank] = choose_trump(hands, random);
    LIB_LOG(info, "Trump Suit: {}, Trump Rank: {}, Chosen by Player {}", trump_suit, trump_rank, trump_owner);

    const Trump trump{trump_suit, trump_rank};
    Bots bots = seat_bots(hands, trump);
    for (const RuleBasedBot& bot : bots) LIB_LOG(debug, "Player {} Hand: {}", bot.player_id, bot.hand);
    simulate_round(bots, trump, trump_owner, bottom, trump_owner);
}

}  // namespace

Deal deal_cards(Cards& deck, Random& random) {
    std::ranges::shuffle(deck, random);

    Deal deal;
    auto next = deck.begin();
    for (Cards& hand : deal.hands) {
        // Stops at the end of the deck, so a short deck yields short hands and no bottom instead
        // of running past it. With 108 cards, 4 * 25 = 100 go to the hands and 8 remain.
        const auto end = std::ranges::next(next, HAND_SIZE, deck.end());
        hand.assign(next, end);
        next = end;
    }
    deal.bottom.assign(next, deck.end());
    return deal;
}

Bots seat_bots(const Hands& hands, Trump trump) {
    const auto bot_at = [&](Seat seat) {
        RuleBasedBot bot(seat, trump.suit, trump.rank);
        bot.hand = sorted_hand(hands[seat], trump);
        return bot;
    };
    // `RuleBasedBot` has no default constructor, so the array is filled in one expression.
    return {bot_at(0), bot_at(1), bot_at(2), bot_at(3)};
}

int simulate_round(Bots& bots, Trump trump, Seat starting_player, CardSpan bottom_cards, Seat bottom_owner) {
    const Cards discards = exchange_bottom(bots.at(bottom_owner), bottom_cards, trump);
    // The seat opposite is two turns on: from seat 3 it is (3 + 2) % 4 = 1, which leaves 0 and 2
    // to attack.
    const auto [defense_team, attack_team] =
        teams_with_defense({starting_player, seat_after(starting_player, 2)});
    LIB_LOG(debug, "Player {} receives bottom cards: {}", starting_player, bottom_cards);
    LIB_LOG(debug, " and discards: {}", discards);
    LIB_LOG(debug, "Defense: Players {}, Attack: Players {}", defense_team, attack_team);

    Seat trick_winner = starting_player;
    int attack_score = 0;
    // Tested before each trick, because a bot cannot lead from an empty hand. One empty hand ends
    // the round.
    while (std::ranges::none_of(bots, [](const Player& bot) { return bot.hand.empty(); })) {
        const Trick trick = play_trick(bots, trick_winner);
        const int points = calculate_score(trick);
        trick_winner = get_winner(trick, trump);
        LIB_LOG(debug, "Winner: Player {}, Score in trick: {}", trick_winner, points);
        if (contains(attack_team, trick_winner)) attack_score += points;
    }

    // Here `trick_winner` is the winner of the last trick. If none was played it is still the
    // starting player, a defender, and the buried points are not added.
    if (contains(attack_team, trick_winner)) {
        attack_score += count_points(discards);
        LIB_LOG(info, "Attack team receives bottom score: {}", discards);
    }
    LIB_LOG(info, "Attack Team Score: {}", attack_score);
    // With exactly 80 points the defence still wins.
    if (attack_score > DEFENSE_LIMIT) {
        LIB_LOG(info, "Attack team wins the round!");
    } else {
        LIB_LOG(info, "Defense team holds — they win the round!");
    }
    return attack_score;
}

void play_game(Random& random, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        LIB_LOG(info, "\n=== Round {} ===", round + 1);
        play_round(random);
    }
    LIB_LOG(info, "\n=== Game Over ===");
}

}  // namespace varnok::rules
