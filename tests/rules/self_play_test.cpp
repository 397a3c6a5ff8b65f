/*
 * Lets the rule-based bots play and checks that what they do is legal, that the points add up and
 * that the right team wins. Some rounds are played through the table helper, others by
 * simulate_round with fixed hands, and single follows are tried against random leads. The command
 * line tool is run as a child process and judged by its output and exit status. Seeds are fixed,
 * so a failure can be repeated.
 */
#include "rules/gamerules/self_play.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "tests/rules/notation.h"
#include "tests/rules/table_round.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"

namespace varnok::rules {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Held, of the lead's length, and from the led group as far as the hand allows.
void expect_legal(const Player& player, const Trick& plays, const Cards& played) {
    const Trump trump = player.trump();
    // With no plays yet, the play under test is itself the lead.
    const Cards& lead = plays.empty() ? played : plays.front().cards;
    // An empty lead fails here and leaves the function, which keeps front() below from reading an
    // empty list.
    ASSERT_TRUE(is_valid_lead(lead, trump)) << text(lead);

    const SuitGroup group = get_card_suit(lead.front(), trump);
    // With three hearts led and two in hand, exactly two hearts are owed and the third card is
    // free. The hand must still contain the played cards when this runs.
    const std::size_t owed = std::min(lead.size(), cards_in_group(player.hand, group, trump).size());
    EXPECT_TRUE(holds_all(player.hand, played) && played.size() == lead.size() &&
                cards_in_group(played, group, trump).size() == owed)
        << text(lead) << " followed by " << text(played) << " from " << text(player.hand);
}

TEST(SelfPlay, RoundsAtTheTableAreLegalUnderEveryTrump) {
    const test::LogCapture log;
    Random random(7);
    for (int round = 0; round < 1200 && !HasFailure(); ++round) {
        std::size_t cards_played = 0;
        const Suit trump_suit = CALLING_SUITS[round % CALLING_SUITS.size()];
        const int points =
            play_table_round(random, trump_suit, [&](const RuleBasedBot& bot, const Trick& plays) {
                // The round removes the cards after this callback returns, so the check sees the
                // hand as it was before the play.
                const Cards played = bot.play(plays);
                expect_legal(bot, plays, played);
                cards_played += played.size();
                return played;
            });
        // The buried cards are counted too, so the tricks and the bottom together hold the deck's
        // 200 points.
        EXPECT_EQ(points, 200);
        // Four hands of 25; the other 8 cards are buried and never played.
        EXPECT_EQ(cards_played, 100U);
    }
    EXPECT_EQ(log.text(), "");
}

// A person leads flushes of shapes that no bot would.
TEST(SelfPlay, AnyLeadIsFollowedLegally) {
    Random random(11);
    for (int deal = 0; deal < 6000 && !HasFailure(); ++deal) {
        const Trump trump{CALLING_SUITS[deal % CALLING_SUITS.size()]};
        Cards deck = create_deck();
        std::ranges::shuffle(deck, random);
        const Cards group = cards_in_group(deck, get_card_suit(deck.front(), trump), trump);
        // Sorting up to 14 random cards of one group and taking the top 2 to 9 keeps neighbours
        // together, so pairs and tractors turn up often.
        const Cards lead = first(2 + random() % 8, strongest_first(first(14, group), trump));
        // The lead leaves the deck before the bot is dealt its hand, or a card could exist three
        // times.
        remove_cards(deck, lead);

        RuleBasedBot bot(1, trump.suit, trump.rank);
        // The hand is at least as long as the lead, so a full answer is possible.
        bot.hand = first(lead.size() + random() % 16, deck);
        // The partner is either the leader or seat 3, so the bot follows both friend and rival.
        bot.partner_id = {random() % 2 == 0 ? 0 : 3};
        expect_legal(bot, {{0, lead}}, bot.play({{0, lead}}));
    }
}

TEST(SelfPlay, DealsTheShuffledDeckInBlocks) {
    Random random(1);
    Cards deck = create_deck();
    const auto [hands, bottom] = deal_cards(deck, random);
    EXPECT_NE(deck, create_deck());
    // The deck is shuffled in place. The hands in seat order, followed by the 8 cards of the
    // bottom, must give it back unchanged.
    EXPECT_EQ(concat({flatten(hands), bottom}), deck);
    for (const Cards& hand : hands) EXPECT_EQ(hand.size(), 25U);
}

/// Seat 2 leads from ten clubs and buries `bottom`. Returns the score and the log.
std::pair<int, std::string> play_short_round(const std::string& seat_3, const std::string& bottom) {
    // Neither these hands nor the clubs contain a five, ten or king, so the points come from seat
    // 3 and the bottom alone.
    const Cards low = cards("2♥ 2♥ 3♥ 3♥ 4♥ 4♥ 6♥ 6♥ 8♥ 8♥");
    const Cards clubs = cards("A♣ A♣ Q♣ Q♣ J♣ 9♣ 8♣ 6♣ 4♣ 3♣");
    Bots bots = seat_bots({low, low, clubs, cards(seat_3)}, SPADES);

    // The line that names the teams is logged at debug level and would otherwise be missed.
    const test::LogCapture log(spdlog::level::debug);
    const int score = simulate_round(bots, SPADES, 2, cards(bottom), 2);
    for (const Player& bot : bots) EXPECT_EQ(text(bot.hand), "");
    return {score, log.text()};
}

TEST(SelfPlay, AttackersNeedMoreThanEightyAndGetTheBottomWithTheLastTrick) {
    const std::string trumps = "RJ RJ BJ BJ K♠ K♠ 10♠ 10♠ 5♠ 5♠";

    // The trumps hold 50 points and this bottom 30, which makes 80, and 80 is still a win for the
    // defense. Swapping 4♦ for 5♦ below gives 85 and turns the result.
    const auto [held, held_log] = play_short_round(trumps, "K♦ K♦ 10♦ 9♦ 8♦ 6♦ 4♦ 3♦");
    EXPECT_EQ(held, 80);
    EXPECT_THAT(held_log, HasSubstr("debug Defense: Players [2, 0], Attack: Players [1, 3]\n"));
    EXPECT_THAT(held_log, HasSubstr("info Attack team receives bottom score: [('3', '♦'), "));
    EXPECT_THAT(held_log, EndsWith("Attack Team Score: 80\ninfo Defense team holds — they win the round!\n"));

    const auto [won, won_log] = play_short_round(trumps, "K♦ K♦ 10♦ 9♦ 8♦ 6♦ 5♦ 3♦");
    EXPECT_EQ(won, 85);
    EXPECT_THAT(won_log, EndsWith("Attack Team Score: 85\ninfo Attack team wins the round!\n"));

    // Without clubs or trumps seat 3 cannot win a trick that seat 2 leads in clubs, so its kings
    // and the bottom bring the attack nothing.
    const auto [lost, lost_log] =
        play_short_round("A♥ A♥ K♥ K♥ Q♥ Q♥ J♥ J♥ 9♥ 9♥", "K♦ K♦ 10♦ 9♦ 8♦ 6♦ 5♦ 3♦");
    EXPECT_EQ(lost, 0);
    EXPECT_THAT(lost_log, Not(HasSubstr("bottom score")));
}

/// What the tool printed, and whether it succeeded.
std::pair<std::string, bool> run_selfplay(const std::string& arguments) {
    // The path is quoted for the shell, the arguments are left for it to split, and error output
    // joins the same pipe so that usage messages are seen.
    const std::string command =
        "'" + (test::program_dir() / "selfplay").string() + "' " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int is needed to tell the end of the output from a byte of value 255.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    return {output, pclose(pipe) == 0};
}

TEST(SelfPlayTool, PrintsTheBareLogOfASeededGame) {
    const auto [log, succeeded] = run_selfplay("--seed 5 --rounds 2 --log");
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(log, StartsWith("\n=== Round 1 ===\nTrump Suit: "));
    EXPECT_THAT(log, HasSubstr("\nPlayer 3 Hand: [("));
    EXPECT_THAT(log, HasSubstr("round!\n\n=== Round 2 ===\n"));
    EXPECT_THAT(log, EndsWith("round!\n\n=== Game Over ===\n"));
    // The order of the options does not matter, and the same seed gives the same game.
    EXPECT_EQ(run_selfplay("--log --rounds 2 --seed 5").first, log);
    EXPECT_NE(run_selfplay("--seed 6 --rounds 2 --log").first, log);
    EXPECT_EQ(run_selfplay("--seed 5 --rounds 0 --log").first, "\n=== Game Over ===\n");
    EXPECT_THAT(run_selfplay("--seed 5 --rounds 2").first,
                testing::MatchesRegex("[0-9]+ rounds per second\n"));
}

TEST(SelfPlayTool, RefusesBadArguments) {
    // In turn: nothing given, rounds missing, a value missing, trailing letters in a number, a
    // negative count and an unknown option.
    for (const char* arguments : {"", "--seed 1", "--seed 1 --rounds", "--seed 1x --rounds 1",
                                  "--seed 1 --rounds -1", "--seed 1 --rounds 1 --fast"}) {
        const auto [output, succeeded] = run_selfplay(arguments);
        EXPECT_FALSE(succeeded) << arguments;
        EXPECT_THAT(output, StartsWith("usage: "));
    }
}

}  // namespace
}  // namespace varnok::rules
