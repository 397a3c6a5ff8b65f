/*
 * Checks that a saved game survives what can go wrong between the disk and the server. A save puts
 * the new record in place with the older one beside it, then sends a PATCH; the outcome decides
 * which of the two is the latest. A load asks the server which game it names, brings that record
 * to the front and counts the load. The tests cut this path with injected faults, restarts and
 * records put back by hand, then compare both files, the server's profile and the hands from which
 * play goes on.
 */
#include <sys/stat.h>

#include <algorithm>

#include "platform/savefiles/record_file.h"
#include "platform/savefiles/save_files.h"
#include "tests/client/round/round_fixture.h"

namespace varnok::test {
namespace {

using namespace rules;
using testing::ElementsAre;
using testing::IsEmpty;

/// The file itself, whatever its name: its device and inode.
std::pair<dev_t, ino_t> file_identity(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return {status.st_dev, status.st_ino};
}

const std::string GAME_STATE = "/api/profile/gamestate/";

TEST_F(RoundTest, ASavedGameReadsBackEqualAndADamagedOneNotAtAll) {
    start(deck_with_bot_host());
    sit_until([&] { return state().trick_history.size() == 9; });
    const GameState saved = *state().game_state;
    const Json record = to_record(saved);
    EXPECT_EQ(record.size(), 17u);
    EXPECT_THAT(saved.game_state_id, testing::MatchesRegex("Varnok-Player-[0-9]{10}"));
    EXPECT_EQ(read_game_state(record), saved);

    Json sparse = record;
    // These three keys may be missing: the record still reads, and without saved_scores the
    // attackers have 0 points.
    for (const char* key : {"saved_scores", "suit_empty_players", "saved_trick_winner"}) sparse.erase(key);
    EXPECT_EQ(attack_score(read_game_state(sparse).value()), 0);

    // Each pair is a JSON pointer and the value to put there, in a fresh copy of a good record, so
    // one damage alone has to cause the refusal. The pointer "" replaces the whole record, and "-"
    // appends, which gives seat 0 a card too many. Some values are well formed but contradict the
    // rest: a host who is not seat 1, teams that split seats 1 and 3, or scores that come to 400.
    const std::pair<const char*, Json> damages[] = {
        {"", "text"},
        {"/saved_hands", Json::array()},
        {"/saved_hands/0/0", Json::array({"1", "♠"})},
        {"/saved_hands/0/0", Json::array({"RJ", "♠"})},
        {"/saved_hands/0/0", record["saved_hands"][2].back()},
        {"/saved_hands/0/-", record["bottom_cards"][0]},
        {"/bottom_cards", Json::array()},
        {"/trick_history/0", Json::array()},
        {"/trick_history/0/1/0", 1},
        {"/trick_history/0/0/0", -1},
        {"/saved_trick_winner", 4},
        {"/saved_scores/0", 1'000'000'000'000},
        {"/saved_scores", Json::array({100, 100, 100, 100})},
        {"/host_player", nullptr},
        {"/host_player", 2},
        {"/called_suit", "RJ"},
        {"/trump_suit", nullptr},
        {"/trump_rank", "2"},
        {"/saved_teams", Json::parse("[[1, 2], [0, 3]]")},
        {"/saved_partners/1", Json::array()},
        {"/suit_empty_players/♠", Json::array({9})},
        {"/is_partner_revealed", "yes"},
    };
    for (const auto& [where, value] : damages) {
        Json damaged = record;
        damaged[Json::json_pointer(where)] = value;
        EXPECT_EQ(read_game_state(damaged), std::nullopt) << where << " = " << value;
    }
}

// Drives saves and loads through the controller and looks at the results from outside it: on disk,
// in the server's profile and in the running round. The account and the files outlast restart(),
// which replaces only the controller and the view.
struct SavingTest : SignedInRoundTest {
    /// Plays until the attackers have points, and saves.
    GameState start_and_save() {
        start(deck_with_bot_host());
        // Points above 0 let a test tell a score that was kept from one that was lost.
        sit_until([&] { return state().game_state && attack_score(*state().game_state) > 0; });
        return save();
    }

    GameState save() {
        // Copied before the call, since the round may go on during the 0.1 seconds that the save
        // is given. Without a game state, value() throws.
        const GameState saved = state().game_state.value();
        controller->save_game_state_local();
        time.run_for(0.1);
        return saved;
    }

    /// The position from which the round goes on, if it does.
    std::optional<Hands> load() {
        controller->load_game();
        time.run_for(1);
        // A load ends the round that was running even when it is refused, so a round running here
        // is the loaded one.
        return controller->is_round_running() ? std::optional(state().hands()) : std::nullopt;
    }

    /// Moves on to a later trick, whose identifier differs although no real time has passed.
    void play_on() {
        // The nickname is part of the identifier: Varnok-Player-… becomes Varnok-Player+-…, while
        // the digits after it may stay the same.
        context.settings.params.nickname += "+";
        time.run_for(10);
    }

    Json server_field(const char* key) { return server.profile(account)[key]; }

    /// The two records of a saved game as they are on disk; null where there is none.
    struct Disk {
        Json latest;
        Json previous;
        friend bool operator==(const Disk&, const Disk&) = default;
        friend void PrintTo(const Disk& disk, std::ostream* out) {
            for (const Json* record : {&disk.latest, &disk.previous})
                *out << (record->is_object() ? record->value("game_state_id", "?") : record->dump()) << " ";
        }
    };

    Disk disk() const {
        return {files.load_game_state(), platform::load_record(files.previous_game_state_path())};
    }

    /// As a crash would have left them.
    void put_back(const Disk& records) const {
        platform::save_record(records.latest, files.game_state_path());
        if (records.previous.is_null()) {
            // A file left from before would otherwise pass for the previous game.
            std::filesystem::remove(files.previous_game_state_path());
        } else {
            platform::save_record(records.previous, files.previous_game_state_path());
        }
    }

    bool is_patched() {
        // Asking which game the server names uses GET on the same path, so the method has to be
        // checked too.
        return std::ranges::any_of(server.requests(GAME_STATE),
                                   [](const RecordedRequest& request) { return request.method == "PATCH"; });
    }
    /// The save's steps pass through the clock, so time goes on, a little at a time, until the request is
    /// made.
    [[nodiscard]] bool await_patch() {
        return eventually([&] {
            time.advance(0.05);
            return is_patched();
        });
    }

    /// Saves while the server holds the request, and tells what is on disk meanwhile. Then the server goes on
    /// as `fault` says, and the save comes to its end.
    Disk save_held(Fault fault) {
        // An earlier save's PATCH in the list would end await_patch() before this save had sent
        // its own.
        server.clear_requests();
        fault.path = GAME_STATE;
        fault.method = "PATCH";
        fault.hold = true;
        server.inject(fault);
        controller->save_game_state_local();
        time.advance(0.2);
        EXPECT_TRUE(await_patch());
        // Read between the request and its answer, while it is still open which game will count.
        const Disk meanwhile = disk();
        server.release();
        time.run_for(1);
        return meanwhile;
    }

    const platform::SaveFiles& files = context.files;
};

TEST_F(SavingTest, ALoadedRoundEndsAsTheUninterruptedOneDid) {
    const std::string partner_with_one_trump =
        "7♠ 2♥ 3♥ 4♥ 5♥ 6♥ 8♥ 9♥ 10♥ J♥ Q♥ K♥ A♥ 2♦ 3♦ 4♦ 5♦ 6♦ 8♦ 9♦ 10♦ J♦ Q♦ K♦ A♦";
    // The live total takes in a trick's points at once, while game_state still holds the score
    // from before the trick. A save taken now must go by the lower one.
    const auto live_points_differ = [&] {
        return state().game_state && state().total_attack_score > attack_score(*state().game_state);
    };
    const ui::VirtualTime::Condition moments[] = {
        [&] { return state().trick_in_progress.size() == 2; },
        live_points_differ,  // Just after a trick that the attackers took.
        [&] {
            return state().game_state && state().game_state->is_partner_revealed &&
                   state().trick_in_progress.size() == 3;
        },
    };
    for (const auto& moment : moments) {
        Picture at_lead;
        restart();
        start(stacked_deck({.hands = {"", "7♠ A♠ K♠ Q♠ J♠ 9♠", "", partner_with_one_trump}}));
        sit_until([&] {
            // game_state describes the start of a trick, so score and labels after a load must
            // match the lead, not the moment of the save. The condition runs again and again, and
            // the last picture with one card played remains; assigning *view keeps only its
            // Picture part.
            if (state().trick_in_progress.size() == 1) at_lead = *view;
            return moment();
        });
        ASSERT_TRUE(is_enabled(TableButton::save));
        const GameState saved = save();
        EXPECT_EQ(server_field("game_state_total_score"), attack_score(saved));
        // The first round is played on after its save, as the measure for the loaded one. That
        // needs bots that choose alike from alike positions.
        finish_round();
        const Picture at_end = *view;
        const std::vector<Trick> tricks = state().trick_history;

        restart();
        ASSERT_EQ(load(), saved.saved_hands);
        sit_until([&] { return state().game_state.has_value(); });
        // The new view starts with no plays, so these are the saved tricks shown again, four plays
        // for each: 9 tricks would give 36.
        EXPECT_EQ(view->plays.size(), 4 * saved.trick_history.size());
        if (!saved.trick_history.empty()) {
            EXPECT_EQ(view->labels, at_lead.labels);
        }
        EXPECT_EQ(view->score, at_lead.score);
        EXPECT_EQ(view->hand, saved.saved_hands[0]);
        EXPECT_EQ(view->trump_icon, Suit::spades);
        EXPECT_FALSE(is_enabled(TableButton::save));

        finish_round();
        EXPECT_EQ(state().trick_history, tricks);
        EXPECT_EQ(view->score, at_end.score);
        EXPECT_EQ(view->labels, at_end.labels);
    }
}

TEST_F(SavingTest, AFailedSaveWarnsAndLeavesThePreviousGameLoadable) {
    controller->save_game_state_local();
    time.run_for(1);
    EXPECT_THAT(server.requests(), IsEmpty());
    const GameState previous = start_and_save();
    EXPECT_THAT(view->popups, IsEmpty());
    play_on();

    is_online = false;
    save();
    is_online = true;

    server.inject({.path = GAME_STATE, .method = "PATCH", .status = 500});
    const GameState refused = save();

    const auto folder = files.game_state_path().parent_path();
    const auto aside = folder.string() + ".aside";
    std::filesystem::rename(folder, aside);
    // A dangling link in the folder's place makes writing fail; the real folder waits under
    // another name and comes back afterwards.
    std::filesystem::create_symlink("nowhere", folder);
    save();
    std::filesystem::remove(folder);
    std::filesystem::rename(aside, folder);

    const std::string failure = "Cannot Save Game: Unable to save game state.";
    EXPECT_THAT(view->popups,
                ElementsAre("No Network Connection: Unable to save game state.", failure, failure));
    // The refused game is set aside in the second file, and the game that the server still names
    // is the latest again.
    EXPECT_EQ(disk(), (Disk{to_record(previous), to_record(refused)}));
    EXPECT_EQ(load(), previous.saved_hands);
}

TEST_F(SavingTest, TheGameOfAPlayerWithoutANicknameIsSavedAndLoaded) {
    context.settings.params.nickname = "";
    const GameState saved = start_and_save();
    EXPECT_THAT(saved.game_state_id, testing::MatchesRegex("Varnok--[0-9]{10}"));
    EXPECT_EQ(server_field("game_state_id"), saved.game_state_id);
    EXPECT_EQ(load(), saved.saved_hands);
}

TEST_F(SavingTest, ACrashWhileTheServerHoldsASaveLosesNeitherGame) {
    for (const bool is_taken : {false, true}) {
        restart();
        const GameState old_game = start_and_save();
        play_on();
        const GameState new_game = state().game_state.value();
        ASSERT_NE(new_game.saved_hands, old_game.saved_hands);
        const GameState& named = is_taken ? new_game : old_game;
        const GameState& other = is_taken ? old_game : new_game;

        const Disk at_crash = save_held({.drop = !is_taken});
        // Up to here both cases are alike. Afterwards a save that was taken leaves the new game
        // alone on disk, and a dropped one puts the old game back in front.
        EXPECT_EQ(at_crash, (Disk{to_record(new_game), to_record(old_game)})) << is_taken;
        EXPECT_EQ(disk(), (Disk{to_record(named), is_taken ? nullptr : to_record(new_game)})) << is_taken;
        EXPECT_EQ(server_field("game_state_id"), named.game_state_id);

        restart();
        put_back(at_crash);
        // The disk alone does not tell how the save ended, so the load goes by the identifier that
        // the server names. After a dropped save the files change from new, old to old, new; after
        // a taken one they stay as they are.
        EXPECT_EQ(load(), named.saved_hands) << is_taken;
        EXPECT_EQ(disk(), (Disk{to_record(named), to_record(other)})) << is_taken;
        // In the second pass the count is 1 again despite the two loads of the first, so a save
        // that the server takes starts it from 0.
        EXPECT_EQ(server_field("game_state_load_count"), 1);

        // A server that takes the save only after the restart.
        server.set_profile(account, {{"game_state_id", other.game_state_id}});
        EXPECT_EQ(load(), other.saved_hands) << is_taken;
        EXPECT_EQ(disk(), (Disk{to_record(other), to_record(named)})) << is_taken;
    }
}

TEST_F(SavingTest, ARollBackSetsTheNewGameAsideInOneStep) {
    // Were either record written anew, a crash between the two writes would leave one game twice and lose
    // the other. The new game's own file becoming the other record shows that nothing was written.
    start_and_save();
    play_on();
    const GameState new_game = state().game_state.value();

    // The server takes the save, but the answer is lost, and so is the one that would have told.
    server.clear_requests();
    server.inject({.path = GAME_STATE, .method = "PATCH", .hold = true, .drop = true});
    server.inject({.path = GAME_STATE, .method = "GET", .status = 503});
    controller->save_game_state_local();
    time.advance(0.2);
    ASSERT_TRUE(await_patch());
    // A dropped PATCH changes nothing in the profile, so the server's having taken the save is
    // entered by hand.
    server.set_profile(account, {{"game_state_id", new_game.game_state_id}});
    // A rename carries device and inode along to the new name. At this moment the new game still
    // has the first file.
    const auto new_game_file = file_identity(files.game_state_path());
    server.release();
    time.run_for(1);
    EXPECT_THAT(view->popups, ElementsAre("Cannot Save Game: Unable to save game state."));
    EXPECT_EQ(file_identity(files.previous_game_state_path()), new_game_file);

    restart();
    EXPECT_EQ(load(), new_game.saved_hands);
    EXPECT_EQ(file_identity(files.game_state_path()), new_game_file);
}

TEST_F(SavingTest, ASaveAfterACrashKeepsTheGameThatTheServerNames) {
    struct Case {
        bool names_latest;
        int status_of_asking;  ///< 0: the server answers which game it names.
    };
    // There are two files and now a third game, so the save must ask the server which record has
    // to be kept. The server names the older game, then the newer one, and in the third case fails
    // to answer.
    for (const auto& [names_latest, status_of_asking] : {Case{false, 0}, Case{true, 0}, Case{false, 503}}) {
        restart();
        const GameState accepted = start_and_save();
        play_on();
        const GameState unconfirmed = state().game_state.value();
        const Disk left = {to_record(unconfirmed), to_record(accepted)};
        put_back(left);
        if (names_latest) server.set_profile(account, {{"game_state_id", unconfirmed.game_state_id}});
        const GameState& named = names_latest ? unconfirmed : accepted;
        play_on();

        server.clear_requests();
        if (status_of_asking)
            server.inject({.path = GAME_STATE, .method = "GET", .status = status_of_asking});
        server.inject({.path = GAME_STATE, .method = "PATCH", .status = 500});
        const GameState refused = save();
        // Without an answer, either file could hold the game that the server names, so no PATCH
        // goes out and the disk stays as it was.
        const bool is_sent = !status_of_asking;
        EXPECT_EQ(is_patched(), is_sent);
        const Disk expected = is_sent ? Disk{to_record(named), to_record(refused)} : left;
        EXPECT_EQ(disk(), expected) << names_latest;
        EXPECT_THAT(view->popups, ElementsAre("Cannot Save Game: Unable to save game state."));

        server.clear_faults();
        EXPECT_EQ(load(), named.saved_hands) << names_latest;
        EXPECT_EQ(disk().latest, to_record(named));

        sit_until([&] { return state().game_state.has_value(); });
        const GameState taken = save();
        EXPECT_EQ(disk(), (Disk{to_record(taken), nullptr}));
    }
}

TEST_F(SavingTest, QuittingWhileTheServerHoldsASaveGoesBackToTheGameBefore) {
    const GameState old_game = start_and_save();
    play_on();
    const GameState new_game = state().game_state.value();
    server.clear_requests();
    server.inject({.path = GAME_STATE, .method = "PATCH", .hold = true});
    controller->save_game_state_local();
    time.advance(0.2);
    ASSERT_TRUE(await_patch());

    // Shutting down must itself roll back, without the server's answer: the request is released
    // only after the check.
    controller->stop();
    context.shut_down();
    EXPECT_EQ(disk(), (Disk{to_record(old_game), to_record(new_game)}));
    server.release();
}

TEST_F(SavingTest, ASaveWhoseAnswerIsLostStillCounts) {
    start_and_save();
    play_on();
    // The profile names the new game before the save is sent, as if the server had taken it. When
    // the answer is dropped, asking the server shows that identifier, and the save counts as done.
    server.set_profile(account, {{"game_state_id", state().game_state->game_state_id}});
    server.inject({.path = GAME_STATE, .method = "PATCH", .drop = true});
    const GameState saved = save();
    EXPECT_THAT(view->popups, IsEmpty());
    EXPECT_EQ(load(), saved.saved_hands);
}

TEST_F(SavingTest, LoadWaitsForASaveThatIsStillUnderWay) {
    start_and_save();
    play_on();
    const Hands hands = state().game_state->saved_hands;
    // No time passes before the load, so it meets a save that has yet to finish. The older game's
    // hands would show that it did not wait.
    controller->save_game_state_local();
    EXPECT_EQ(load(), hands);
}

TEST_F(SavingTest, ARefusedLoadSaysWhyAndIsNotCounted) {
    const GameState saved = start_and_save();
    const auto expect_refusal = [&](const std::string& reason) {
        EXPECT_EQ(load(), std::nullopt);
        EXPECT_EQ(view->message, reason);
        EXPECT_EQ(server_field("game_state_load_count"), 0);
    };

    server.inject({.path = GAME_STATE, .status = 503});
    expect_refusal("Cannot retrieve saved game state.");

    GameState altered = saved;
    altered.bottom_cards.pop_back();
    files.save_game_state(to_record(altered));
    expect_refusal("No saved game state found.");

    altered = saved;
    altered.game_state_id = "";
    files.save_game_state(to_record(altered));
    expect_refusal("Game state does not match the saved one.");
    server.set_profile(account, {{"game_state_id", ""}});
    expect_refusal("Game state does not match the saved one.");

    context.account.IS_LOGGED_IN = false;
    use_language(Language::CHN);
    expect_refusal("请先登入账号.");
}

TEST_F(SavingTest, AGameCanBeLoadedUntilItsCountPassesTheLimit) {
    start_and_save();
    // The count is compared before it is raised: 6 is still allowed and becomes 7, which is then
    // refused and stays 7.
    server.set_profile(account, {{"game_state_load_count", 6}});
    EXPECT_TRUE(load());
    EXPECT_FALSE(load());
    EXPECT_EQ(server_field("game_state_load_count"), 7);
    EXPECT_THAT(view->popups,
                ElementsAre("Cannot Load Saved Game: The saved game state has been loaded 6 times, \n"
                            "and cannot be loaded again."));
}

TEST_F(SavingTest, TheServersPointsCountUnlessItHasNoUsableOnes) {
    const GameState saved = start_and_save();
    const int own = attack_score(saved);
    // 195 is taken as it is; for null, 5000 and -5 the score in the record on disk is used
    // instead.
    for (const auto& [given, expected] :
         {std::pair<Json, int>{195, 195}, {nullptr, own}, {5000, own}, {-5, own}}) {
        const Json user = {{"game_state_id", saved.game_state_id}, {"game_state_total_score", given}};
        server.inject(
            {.path = GAME_STATE, .method = "GET", .status = 200, .body = Json{{"user", user}}.dump()});
        ASSERT_TRUE(load());
        EXPECT_EQ(state().total_attack_score, expected);
    }
}

TEST_F(SavingTest, NewCancelsALoadThatIsWaitingForTheServer) {
    start_and_save();
    server.clear_requests();
    server.inject({.path = GAME_STATE, .hold = true});
    controller->load_game();
    time.advance(0.2);
    ASSERT_TRUE(server.await_requests(GAME_STATE));
    EXPECT_EQ(view->message, "Verifying saved game state...");

    controller->start_new_game();
    server.release();
    time.run_for(3);
    // Three seconds into the new deal the hand has 3 cards. Had the load gone on, the saved hand
    // would be there and the count would have risen.
    EXPECT_EQ(view->hand.size(), 3u);
    EXPECT_EQ(server_field("game_state_load_count"), 0);
}

}  // namespace
}  // namespace varnok::test
