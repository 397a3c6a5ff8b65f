/*
 * Plays whole rounds on a virtual clock against a test server and checks what the end of a round
 * does to the player's records, the popups and the uploads. SettlementTest stops in the pause
 * after the last trick, where a test can still change the profile, the connection or the next
 * reply before the score report leaves. Letting the round finish then runs the settlement: report,
 * fetch of the server's records, award, upload and show. Expected records come from the client's
 * own scoring functions, so these tests check the order and the conditions of the steps, not the
 * scoring rules.
 */
#include "client/round/result/experience.h"
#include "client/round/result/score.h"
#include "client/state/account_refresh.h"
#include "tests/client/round/round_fixture.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The score report goes to this path, so an injected failure or hold here strikes the report and
// leaves the later steps working.
const std::string PROGRESS = "/api/profile/progress/";

TEST_F(RoundTest, AGuestKeepsHisRecordsAndIsRemindedEverySecondRound) {
    int sign_in_forms = 0;
    context.hooks.open_login_popup = [&] { ++sign_in_forms; };
    for (int rounds = 1; rounds <= 6; ++rounds) {
        // Emptied each time so that back() below is a popup of this round.
        view->popups.clear();
        start(deck_with_bot_host());
        finish_round();
        const bool is_due = rounds % 2 == 0;
        EXPECT_EQ(view->popups.back().starts_with("Login Reminder: "), is_due);
        EXPECT_EQ(view->message, is_due ? "" : "Played " + std::to_string(rounds) + " rounds.");
        EXPECT_THAT(view->enabled, ElementsAre(TableButton::login, TableButton::help));
        // The form follows the reminder whatever is pressed meanwhile.
        time.run_for(4);
        // The form opens between 4 and 5 seconds after the reminder. In round 2 the count is (2 -
        // 1) / 2 = 0 here and 2 / 2 = 1 a second later; in round 3 both give 1, since no reminder
        // is due.
        EXPECT_EQ(sign_in_forms, (rounds - 1) / 2);
        if (rounds == 4) controller->start_new_game();
        if (rounds == 6) controller->load_game();
        time.run_for(1);
        EXPECT_EQ(sign_in_forms, rounds / 2) << rounds;
    }
    const PlayerRecords& records = context.account.player_records;
    // The game begun after round 4 is never finished, so it must not add a seventh.
    EXPECT_EQ(records.total_winning_rounds + records.total_losing_rounds, 6);
}

struct SettlementTest : SignedInRoundTest {
    /// Up to the pause after the last trick. Returns the result to come.
    RoundResult play_all_tricks() {
        start(deck_with_bot_host());
        // Three conditions are needed: the hand is also empty before the deal, which the history
        // rules out, and while the last trick is still being completed, which the trick in
        // progress rules out.
        sit_until([&] {
            return !state().trick_history.empty() && state().trick_in_progress.empty() && view->hand.empty();
        });
        return score_round(state());
    }

    PlayerRecords awarded(PlayerRecords records, const RoundResult& result) {
        // Works on its own copy, so a test can pass the server's records or a blank set and keep
        // the original for comparison.
        update_player_records(records, {result.total_attack_score, result.is_in_winning_team()},
                              context.game);
        return records;
    }

    PlayerRecords servers_records() { return records_from_profile(server.profile(account)); }
};

TEST_F(SettlementTest, ReportsTheScoreThenAwardsOnTheServersRecordsAndUploadsThem) {
    const RoundResult result = play_all_tricks();
    // Set after the tricks but before the report, so the client can learn of it only by fetching.
    // The award must lift this profile over both a level and a title, whichever side wins, or the
    // popups expected below would differ.
    server.set_profile(account, {{"current_level", 9}, {"current_exp", 1999}});  // From another device.
    const PlayerRecords expected = awarded(servers_records(), result);

    wait_until([&] { return !view->popups.empty(); });
    EXPECT_EQ(view->message,
              result.attackers_won() ? texts().protect_host_message_f : texts().protect_host_message_s);
    // When the result pops up the view still shows the blank records; the server's records and the
    // award appear later.
    EXPECT_EQ(view->shown_records, PlayerRecords{.next_level_exp = 400});
    finish_round();

    const auto requests = server.requests();
    // An assertion, because the indexing below needs the requests to exist.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].json(), round_score_report(result.parts));
    EXPECT_EQ(requests[1].path, "/api/dataprofile/");
    EXPECT_EQ(servers_records(), expected);
    EXPECT_EQ(view->shown_records, expected);
    EXPECT_THAT(view->popups,
                ElementsAre(result.is_in_winning_team() ? "won" : "lost", "level up", "title up"));
    EXPECT_EQ(audio.events.back(), "play level_up");
}

TEST_F(SettlementTest, TheServersScoreCountsOnlyIfItAcceptedThisRoundsReport) {
    // Stands for a round other than the one played. Its score is 190 + (10 << 3) = 270, which the
    // second half of the test looks for.
    const Json other_parts = round_score_report({190, 10, 3});
    const RoundResult result = play_all_tricks();
    server.set_profile(account, other_parts);
    server.inject({.path = PROGRESS, .status = 500});
    finish_round();
    // The report failed, so the profile's 270 belongs to another round and the locally computed
    // score is awarded instead.
    EXPECT_EQ(servers_records(), awarded({}, result));

    play_all_tricks();
    server.inject({.path = PROGRESS, .status = 200, .body = "{}"});
    finish_round();
    // The report was accepted this time, so the score is taken from the profile. Whether it lands
    // in the best or the worst score depends on the side that won, hence the maximum of the two.
    EXPECT_EQ(std::max(servers_records().best_winning_score, servers_records().worst_losing_score), 270);
}

TEST_F(SettlementTest, NewBeforeTheResultLosesItButAfterwardsOnlyItsShow) {
    play_all_tricks();
    // Starting again during the pause drops the first round before it has reported anything, which
    // the empty request list confirms.
    const RoundResult result = play_all_tricks();
    EXPECT_THAT(server.requests(), IsEmpty());

    // Holding the reply keeps the settlement waiting on the report while the new game is started.
    server.inject({.path = PROGRESS, .hold = true});
    time.advance(1);
    ASSERT_TRUE(server.await_requests(PROGRESS));
    controller->start_new_game();
    server.release();
    view->messages.clear();
    time.run_for(6);

    // The result had already been on its way, so it is still awarded and counted, though the new
    // round's table shows none of it.
    EXPECT_EQ(servers_records(), awarded({}, result));
    EXPECT_EQ(context.account.num_rounds_played, 1);
    EXPECT_THAT(view->popups, IsEmpty());
    EXPECT_THAT(view->messages, ElementsAre(""));
    EXPECT_EQ(view->score, std::nullopt);
}

TEST_F(SettlementTest, NothingIsUploadedOfflineOrForAnEndedSignIn) {
    const RoundResult result = play_all_tricks();
    // The connection is lost after the sign-in, so the award is kept in the account in memory. The
    // single request counted below is the score report; no upload follows it.
    is_online = false;
    finish_round();
    EXPECT_EQ(context.account.player_records, awarded({}, result));
    EXPECT_EQ(server.requests(PROGRESS).size(), 1u);

    is_online = true;
    play_all_tricks();
    // Waits for the second report, so that the sign-in ends while the settlement is already under
    // way.
    wait_until([&] { return server.requests(PROGRESS).size() == 2; });
    end_sign_in(context);
    // Blank records make a late award to the ended sign-in visible.
    context.account.player_records = {};
    finish_round();
    EXPECT_EQ(context.account.player_records, PlayerRecords{});
    EXPECT_EQ(server.requests(PROGRESS).size(), 2u);
}

}  // namespace
}  // namespace varnok::test
