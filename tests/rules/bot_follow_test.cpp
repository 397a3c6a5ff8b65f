/*
 * Tables of single moves for a bot that follows a lead. Each row gives the cards already played,
 * the hand and the expected answer; check() builds the trick, seats the bot behind the last
 * player, and compares its play as text. Neighbouring rows often differ in one card, partner or
 * seat, and that difference is what tips the choice. The last two tests read the log the bot
 * writes while it decides.
 */
#include <gmock/gmock.h>

#include "rules/gamerules/rule_based_bot.h"
#include "tests/rules/notation.h"
#include "tests/support/main/log_capture.h"

namespace varnok::rules {
namespace {

/// Seat 0 has led, and the bot sits after the last of `plays`.
struct Follow {
    // Plays are separated by a bar, starting with seat 0. The order of the cards in the expected
    // text counts, because the comparison is of strings.
    std::string plays, hand, expected;
    // Rows that leave out this field and the next get empty lists: no known partner and nobody
    // known to be void.
    Seats partners;
    Seats void_in_spades;
};

void check(Trump trump, std::initializer_list<Follow> cases) {
    for (const Follow& c : cases) {
        const Trick plays = trick(c.plays);
        // The number of plays is also the seat: after three plays the bot is seat 3 and the last
        // of four.
        RuleBasedBot bot(static_cast<Seat>(plays.size()), trump.suit, trump.rank);
        bot.hand = cards(c.hand);
        bot.partner_id = c.partners;
        bot.suit_empty_players[Suit::spades] = c.void_in_spades;
        EXPECT_EQ(text(bot.play(plays)), c.expected) << c.plays << " followed from " << c.hand;
    }
}

TEST(BotFollow, ASingle) {
    // Sevens count as trumps in any suit, so 7♥ can answer K♠. The same hand plays 7♥ from the
    // second seat but A♠ from the last, where beating K♠ is enough. Once 2♠ has trumped the
    // hearts, A♥ is held back.
    check(SPADES, {
                      {"J♥", "3♥ Q♥ K♥", "K♥"},
                      {"A♥", "Q♥ 10♥ K♥", "Q♥"},
                      {"A♥", "10♥ K♥", "10♥"},
                      {"A♥", "Q♥ 5♥", "5♥"},
                      {"4♥ | 2♠", "A♥ 3♥", "3♥"},
                      {"K♠", "7♠ 7♥ A♠ 2♠", "7♥"},
                      {"4♠", "RJ 9♠ 2♠", "9♠"},
                      {"K♠ | 2♠ | 3♠", "7♠ 7♥ A♠ 2♠", "A♠"},
                  });
}

TEST(BotFollow, GivesPointsOnlyToAStrongPartner) {
    // Playing last, a partner's 9♥ cannot be beaten any more, so it gets the 10♥; if the 9♥ is an
    // opponent's, the same hand takes the trick with A♥. A partner's J♥ with players still to come
    // is too weak, and the bot takes over.
    check(SPADES, {
                      {"A♥", "A♥ K♥ 10♥ 5♥ 3♥", "10♥", {0}},
                      {"A♥", "A♥ 5♥ 3♥", "3♥", {0}},
                      {"J♥", "A♥ 10♥ 3♥", "A♥", {0}},
                      {"2♥ | A♥", "K♥ 3♥", "K♥", {1}},
                      {"2♥ | 9♥ | 4♥", "A♥ 10♥ 3♥", "10♥", {1}},
                      {"A♥ | 2♠", "K♥ 3♥", "3♥", {0}},
                      {"2♥ | 9♥ | 4♥", "A♥ 10♥ 3♥", "A♥", {3}},
                      {"K♥ K♥", "A♥ A♥ 10♥ 10♥ 5♥ 5♥ 2♥ 2♥", "5♥ 5♥", {0}},
                      {"K♥ K♥", "A♥ A♥ Q♥ Q♥", "Q♥ Q♥", {0}},
                  });
}

TEST(BotFollow, PlayingLastTakesOnlyPointsOrALeadItCanUse) {
    // After J♥ 2♥ 4♥ there are no points to win, so K♥ is spent only when the hand has a good lead
    // to follow: A♦, the pair K♦ K♦, or 4♣ 4♣ 3♣ 3♣. Trumps such as A♠ and 7♣ 7♣ do not count, nor
    // does Q♦ Q♦, and then 3♥ goes.
    check(SPADES, {
                      {"J♥ | 2♥ | 5♥", "K♥ Q♥ 10♥", "Q♥"},
                      {"J♥ | 2♥ | 10♥", "K♥ Q♥ 3♥", "K♥"},
                      {"J♥ | 2♥ | 4♥", "K♥ 3♥ A♦", "K♥"},
                      {"J♥ | 2♥ | 4♥", "K♥ 3♥ K♦ K♦", "K♥"},
                      {"J♥ | 2♥ | 4♥", "K♥ 3♥ 4♣ 4♣ 3♣ 3♣", "K♥"},
                      {"J♥ | 2♥ | 4♥", "K♥ 3♥ K♦ Q♦ Q♦ A♠ 7♣ 7♣", "3♥"},
                      {"J♠ | 2♠ | 3♠", "A♠ 10♠", "10♠"},
                  });
}

TEST(BotFollow, APair) {
    // The lowest pair that wins is enough: 10♥ 10♥ over 9♥ 9♥, with the aces kept. Against the red
    // jokers the lower of two spade pairs is given up.
    check(SPADES, {
                      {"9♥ 9♥", "A♥ A♥ 10♥ 10♥ 2♥ 2♥", "10♥ 10♥"},
                      {"9♥ 9♥ | K♥ K♥", "J♥ J♥ 2♥ 2♥", "J♥ J♥"},
                      {"RJ RJ", "BJ BJ K♠ K♠ 10♠ 10♠ 5♠ 5♠", "BJ BJ"},
                      {"RJ RJ", "K♠ K♠ 10♠ 10♠", "10♠ 10♠"},
                      {"RJ RJ", "Q♠ Q♠ 3♠ 3♠", "3♠ 3♠"},
                  });
}

TEST(BotFollow, ATractorWithItsLowestEvenWhenTheyOverlap) {
    // K♥ K♥ Q♥ Q♥ J♥ J♥ contains two runs of two pairs that share the queens, and the lower one is
    // wanted. In the last row 7♠ 7♠ forms a run with either of the other sevens, but those two do
    // not form one with each other.
    check(SPADES, {
                      {"3♥ 3♥ 2♥ 2♥", "K♥ K♥ Q♥ Q♥ J♥ J♥", "Q♥ Q♥ J♥ J♥"},
                      {"4♥ 4♥ 3♥ 3♥ 2♥ 2♥", "A♥ A♥ K♥ K♥ Q♥ Q♥ J♥ J♥", "K♥ K♥ Q♥ Q♥ J♥ J♥"},
                      {"3♠ 3♠ 2♠ 2♠", "7♠ 7♠ 7♥ 7♥ 7♣ 7♣", "7♠ 7♠ 7♣ 7♣"},
                  });
}

TEST(BotFollow, WithoutTheLeadsStructure) {
    // A run that cannot be matched is answered with pairs as far as they go, then with low single
    // cards: Q♥ Q♥ must be played, and 5♥ 2♥ fill up. For a strong partner the filling changes to
    // 10♥ 5♥.
    check(SPADES, {
                      {"J♥ J♥ 10♥ 10♥", "A♥ A♥ 9♥ 9♥ 5♥ 5♥", "9♥ 9♥ 5♥ 5♥"},
                      {"9♥ 9♥ 8♥ 8♥", "Q♥ Q♥ K♥ 10♥ 5♥ 2♥", "Q♥ Q♥ 5♥ 2♥"},
                      {"9♥ 9♥ 8♥ 8♥", "Q♥ Q♥ K♥ 10♥ 5♥ 2♥", "Q♥ Q♥ 10♥ 5♥", {0}},
                      {"Q♥ Q♥ J♥ J♥", "K♥ 10♥ 8♥ 4♥ 3♥", "10♥ 8♥ 4♥ 3♥"},
                      {"K♥ K♥", "A♥ 10♥ 3♥ 2♥", "3♥ 2♥"},
                      {"K♥ K♥", "A♥ 10♥ 3♥ 2♥", "2♥ 10♥", {0}},
                  });
}

TEST(BotFollow, ShortOfTheLedSuit) {
    // The only spade has to go, and one more card is chosen freely: Q♣ without points against an
    // opponent, 10♣ or else 5♣ for the partner, and the lowest trump if nothing else is left.
    check(HEARTS, {
                      {"A♠ A♠", "9♠ Q♣ 10♣ K♦", "Q♣ 9♠"},
                      {"A♠ A♠", "9♠ 3♣ 10♣ 4♦ K♦", "10♣ 9♠", {0}},
                      {"A♠ A♠", "9♠ 5♣ 3♣", "5♣ 9♠", {0}},
                      {"A♠ A♠", "9♠ 2♥ 3♥", "2♥ 9♠"},
                  });
}

TEST(BotFollow, VoidWithTrumps) {
    // Trumps are spent on points: K♠ is trumped, but Q♠ 2♠ 3♠ is not worth it. Among A♥ 10♥ 3♥ the
    // 10♥ takes the trick and so secures its own points. RJ cannot be beaten by 3♥, so a card
    // without points goes.
    check(HEARTS, {
                      {"K♠", "3♥ A♥ 4♣ K♣", "3♥"},
                      {"K♠", "A♥ 10♥ 3♥", "10♥"},
                      {"K♠ | RJ", "3♥ Q♣ 10♣", "Q♣"},
                      {"Q♠ | 2♠ | 3♠", "3♥ Q♣ 10♣", "Q♣"},
                      {"A♠", "3♥ 5♣ 2♣", "5♣", {0}},
                      {"A♠ A♠", "10♥ 3♥ 3♥ 2♣", "10♥ 2♣", {0}},
                      {"3♠ 3♠ 2♠ 2♠", "A♥ A♥ K♥ K♥ Q♥ Q♥", "Q♥ Q♥ K♥ K♥"},
                  });
}

TEST(BotFollow, TrumpsHighBeforeAnOpponentWhoIsVoidToo) {
    // The bot is seat 1 and seat 2 plays next, so only a void there matters: with {0, 1, 3} the
    // low 3♥ is enough again. Against a void seat 2, K♠ draws BJ and Q♠ draws A♥, while a hand
    // with nothing above K♥ does not trump at all.
    check(HEARTS, {
                      {"K♠", "3♥ A♥ BJ 4♣", "BJ", {3}, {2}},
                      {"Q♠", "3♥ A♥ BJ 4♣", "A♥", {3}, {2}},
                      {"K♠", "3♥ K♥ 4♣", "4♣", {3}, {2}},
                      {"K♠", "3♥ A♥ BJ 4♣", "3♥", {3}, {0, 1, 3}},
                      {"K♠ K♠", "3♥ 3♥ BJ BJ", "3♥ 3♥", {3}, {2}},
                  });
}

TEST(BotFollow, VoidWithoutAnAnswer) {
    // No card here can win. The 10♦ goes only to a partner. Six of seven cards must go in the last
    // row, and RJ is the one kept.
    check(HEARTS, {
                      {"A♠", "A♣ K♣ 3♦ 3♦ 10♦ 4♣", "4♣"},
                      {"A♠", "A♣ K♣ 3♦ 3♦ 10♦ 4♣", "10♦", {0}},
                      {"2♠ | A♠", "K♣ 4♣", "4♣", {1}},
                      {"4♠ 4♠ 3♠ 3♠ 2♠ 2♠", "7♣ RJ A♣ K♣ 3♦ 3♦ 4♣", "7♣ A♣ 3♦ 3♦ K♣ 4♣"},
                  });
}

TEST(BotFollow, AFlushFromTheLedSuit) {
    // 9♥ 9♥ 10♥ 10♥ within the lead asks for neighbouring pairs, so Q♥ Q♥ J♥ J♥ must answer
    // although 5♥ 5♥ is lower. A♥ A♥ J♥ J♥ 5♥ 5♥ has no neighbours and gives its two lowest pairs.
    // In the first row no pair is asked for, so J♥ J♥ may be split.
    check(SPADES, {
                      {"A♥ K♥ Q♥", "A♥ J♥ J♥ 9♥ 3♥", "J♥ 9♥ 3♥"},
                      {"A♥ Q♥", "K♥ A♥ 3♥", "K♥ 3♥"},
                      {"A♥ K♥", "3♥ 9♥ 2♣", "9♥ 3♥"},
                      {"Q♥ Q♥ 9♥ 9♥ 5♥", "K♥ K♥ 8♥ 6♥ 4♥ 2♥", "6♥ 4♥ 2♥ K♥ K♥"},
                      {"Q♥ Q♥ 5♥", "A♥ 10♥ 10♥ 8♥ 8♥ 3♥", "3♥ 8♥ 8♥"},
                      {"9♥ 9♥ 10♥ 10♥ K♥", "Q♥ Q♥ J♥ J♥ 5♥ 5♥ 3♥ 2♥", "2♥ Q♥ J♥ Q♥ J♥"},
                      {"9♥ 9♥ 10♥ 10♥ 4♥ 4♥", "Q♥ Q♥ J♥ J♥ 5♥ 5♥ 3♥ 2♥", "5♥ Q♥ J♥ 5♥ Q♥ J♥"},
                      {"9♥ 9♥ 10♥ 10♥ K♥", "A♥ A♥ J♥ J♥ 5♥ 5♥ 3♥", "3♥ J♥ 5♥ J♥ 5♥"},
                  });
}

TEST(BotFollow, AFlushShortOfTheLedSuit) {
    // The single heart goes in every row and two cards are chosen. From the first hand the low
    // trump 2♠ and 9♦ go, sparing K♦ and the pairs; for a strong partner K♦ takes the place of 2♠.
    check(SPADES, {
                      {"A♥ K♥ Q♥", "5♥ 3♣ 3♣ 4♣ 4♣ 9♦ K♦ BJ 7♣ 2♠", "2♠ 9♦ 5♥"},
                      {"A♥ K♥ Q♥", "5♥ 3♣ 3♣ 4♣ 4♣ 9♦ K♦ BJ 7♣ 2♠", "9♦ K♦ 5♥", {0}},
                      {"A♥ K♥ Q♥", "5♥ 4♣ 4♣ 9♦ J♦ Q♦", "J♦ 9♦ 5♥"},
                      {"A♥ K♥ Q♥", "5♥ 4♣ 4♣ 9♦ J♦", "4♣ 4♣ 5♥"},
                      {"A♥ K♥ Q♥", "5♥ 2♣ RJ K♦", "2♣ K♦ 5♥"},
                      {"A♥ K♥ Q♥", "5♥ 7♣ RJ K♦", "7♣ K♦ 5♥"},
                  });
}

TEST(BotFollow, AFlushWhenVoid) {
    // Hearts are trumps here, so the hand holds K♥, 2♥, 7♦ and RJ as trumps beside four plain
    // cards.
    const std::string mixed = "K♥ 10♦ 3♣ 7♦ RJ 5♣ Q♦ 2♥";
    // Trumping needs enough trumps in the shape of the lead. Two pairs and a single are beaten
    // with 4♥ Q♥ Q♥ 3♥ 3♥, but J♥ J♥ 4♥ 4♥ 2♥ fails against 10♠ 10♠ 9♠ 9♠ K♠, whose pairs are
    // neighbours, so that hand only discards and keeps one J♥.
    check(HEARTS, {
                      {"A♠ K♠ Q♠", mixed, "Q♦ 5♣ 3♣"},
                      {"A♠ K♠ Q♠", mixed, "3♣ K♥ 10♦", {0}},
                      {"K♠ Q♠ J♠", mixed, "Q♦ 5♣ 3♣", {0}},
                      {"K♠ Q♠ J♠ | 4♠ 3♠ 2♠", mixed, "3♣ K♥ 10♦", {0}},
                      {"A♠ K♠ Q♠ | 5♥ 4♥ 3♥", mixed, "Q♦ 5♣ 3♣", {0}},
                      {"9♠ 9♠ 5♠ 5♠ K♠", "A♥ A♥ 3♥ 3♥ Q♥ Q♥ 4♥ 8♥ 2♣", "4♥ Q♥ 3♥ Q♥ 3♥"},
                      {"10♠ 10♠ 9♠ 9♠ 3♠ 3♠ K♠", "5♥ 5♥ 4♥ 4♥ J♥ J♥ 2♥ 6♥ A♥", "2♥ J♥ 5♥ 4♥ J♥ 5♥ 4♥"},
                      {"10♠ 10♠ 9♠ 9♠ K♠", "A♥ A♥ K♥ K♥ Q♥ Q♥ 4♥ 4♥ 3♥ 3♥ 2♥", "2♥ 4♥ 3♥ 4♥ 3♥"},
                      {"10♠ 10♠ 9♠ 9♠ K♠", "J♥ J♥ 4♥ 4♥ 2♥ 2♣", "J♥ 4♥ 4♥ 2♥ 2♣"},
                      {"9♠ 9♠ 5♠ 5♠", "J♥ J♥ 4♥ 2♥ 2♣", "J♥ 4♥ 2♥ 2♣"},
                      {"A♠ K♠ K♠", "3♥ 3♥ 4♣ 2♣", "3♥ 4♣ 2♣"},
                  });
}

TEST(BotFollow, ExplainsItselfInTheDebugLog) {
    const test::LogCapture log(spdlog::level::debug);
    check(SPADES, {{"A♥ A♥", "5♥ 5♥ 9♥ 9♥", "9♥ 9♥"}});
    // The text must match exactly, so rewording a message breaks this test. It traces the choice:
    // 9♥ 9♥ 5♥ 5♥ are candidates, the fives are dropped as points for a weak partner, and 9♥ 9♥
    // remain.
    EXPECT_EQ(
        log.text(),
        "debug Lead cards: [('A', '♥'), ('A', '♥')], Pattern: pairs, lead suit: ♥\n"
        "debug Player 1 matched suit: enough, pattern: True, candidate: "
        "[('5', '♥'), ('5', '♥'), ('9', '♥'), ('9', '♥')]\n"
        "debug Player 1 partner_is_strong: False, current_winner: 0\n"
        "debug lead cards: [('A', '♥'), ('A', '♥')], required count: 2, candidate: "
        "[('9', '♥'), ('9', '♥'), ('5', '♥'), ('5', '♥')]\n"
        "debug weak partner, point pairs: [('5', '♥'), ('5', '♥')]\n"
        "debug candidate before removing point pairs: [('9', '♥'), ('9', '♥'), ('5', '♥'), ('5', '♥')]\n"
        "debug candidate after removing point pairs: [('9', '♥'), ('9', '♥')]\n"
        "debug final candidate: [('9', '♥'), ('9', '♥')]\n");
}

TEST(BotFollow, ReportsWhatCannotHappenAtASoundTable) {
    const test::LogCapture log;
    // A hand shorter than the lead and a lead of mixed suits still get an answer, and the log
    // reports each. A lead without cards, below, throws instead.
    check(SPADES, {{"A♥ A♥", "5♥", "5♥"}, {"A♥ A♣", "2♥ 3♥ 4♥", "3♥ 2♥"}});
    EXPECT_THAT(log.text(), testing::HasSubstr("Candidate cards length mismatch: expected 2, got 1"));
    EXPECT_THAT(log.text(), testing::HasSubstr("The single case pattern should have been matched."));
    EXPECT_THROW(RuleBasedBot(1, Suit::spades, LEAD_RANK).play({Play{}}), std::invalid_argument);
}

}  // namespace
}  // namespace varnok::rules
