/*
 * Leads one player through sign-in, a saved round, a restart, the end of that round, a new
 * friendship and the sign-out. The helpers of Journey are the stages, and each begins at the table
 * where the one before has left off. They act through clicks and typed text, wait in virtual time
 * for a visible or stored result, and compare the application with the local server. A stage that
 * does not get there throws.
 */
#include "client/round/round_state.h"
#include "tests/support/app/app_test.h"
#include "tests/support/decks/decks.h"
#include "tests/support/main/log_capture.h"

namespace varnok::test {
namespace {

/// An evening with the fully wired application, by mouse and keyboard alone.
class Journey : public OnlineAppTest {
protected:
    const RoundState& round() { return app->features.game_app()->round.state(); }

    void until(const ui::VirtualTime::Condition& condition) {
        // An ASSERT here would leave only this helper, and the stages would go on from a wrong
        // state. The exception ends the test, and the message on the table tells where it stopped.
        if (!time.run_until(condition))
            throw std::runtime_error("Stuck at: " + table().message_label->text());
    }

    template <typename Target>
    void press(const Target& target) {
        user->click(target);
        time.run_for(0.6);
    }

    void sit_down() {
        launch();
        // Set again after each launch, and before a round can ask for its cards.
        app->features.round_sources.shuffled_deck = [] { return stacked_deck({.hands = {"", "7♠"}}); };
        await_table();
    }

    void sign_in() {
        press(*table().login_button);
        user->fill(*user->all<ui::TextInput>().at(0), ada.email);
        user->fill(*user->all<ui::TextInput>().at(1), ada.password);
        press("Login");
        // Both must hold: the form may still cover the table when the account is already signed
        // in, and the next press would then miss its button.
        until([&] { return context().account.IS_LOGGED_IN && !user->top_popup(); });
        EXPECT_EQ(table().player_name_label[0]->text(), "Ada");
    }

    /// Lets the bot play a few tricks for the person, and saves at the person's next turn.
    GameState play_and_save() {
        // The auto-play button becomes usable only once the round is under way. The first press
        // hands the play to the bot, the second takes it back after three tricks. Saving waits for
        // the prompt that says it is the person's turn.
        press(*table().new_button);
        until([&] { return !table().auto_play_button->disabled(); });
        press(*table().auto_play_button);
        until([&] { return round().trick_history.size() == 3; });
        press(*table().auto_play_button);
        until([&] { return table().message_label->text() == context().texts.play_message_0; });
        press(*table().save_button);
        // Returned by value, since the application that holds this state is replaced by the next
        // launch.
        return round().game_state.value();
    }

    void load_and_finish(const GameState& saved) {
        press(*table().load_button);
        // The prompt at the person's turn was the moment of saving, so its return shows that the
        // round has been restored.
        until([&] { return table().message_label->text() == context().texts.play_message_0; });
        EXPECT_EQ(round().game_state.value().saved_hands, saved.saved_hands);
        EXPECT_EQ(round().trick_history, saved.trick_history);

        press(*table().auto_play_button);
        until([&] { return user->top_popup() != nullptr; });
        user->snapshot("journey_records");
        // Nobody clicks here: the records must close by themselves.
        until([&] { return !user->top_popup(); });
        const PlayerRecords& records = context().account.player_records;
        // The round was begun before the restart and ended after it, yet it must count once, here
        // and in the profile on the server.
        EXPECT_EQ(records.total_winning_rounds + records.total_losing_rounds, 1);
        EXPECT_EQ(records_from_profile(server.profile(ada)), records);
    }

    void open_from_dashboard(std::string_view entry) {
        press(*table().dashboard_button);
        until([&] { return user->shows("Hello, Ada"); });
        press("Friends");
        press(entry);
    }

    void meet_a_friend() {
        const Account bo = server.create_account({.email = "bo@example.com", .nickname = "Bo"});
        // Bo has no window, so the request goes to the server directly. The panel opened next then
        // has it to accept.
        server.call(bo, "POST", "/api/friends/request-by-email/", {{"email", ada.email}});
        open_from_dashboard("Friends Panel");
        press("Accept");
        EXPECT_EQ(server.call(bo, "GET", "/api/friends/").json()["friends"].size(), 1u);
        press("Close");

        time.run_for(10);
        open_from_dashboard("Leaderboard");
        EXPECT_TRUE(user->shows("Ada (Me)"));
        press("Close");
    }

    void sign_out() {
        // A copy, since signing out resets the records of the account. The server must still hold
        // what was earned.
        const PlayerRecords earned = context().account.player_records;
        press(*table().login_button);
        press("Yes");
        EXPECT_EQ(context().account.player_records, PlayerRecords{});
        EXPECT_EQ(records_from_profile(server.profile(ada)), earned);
        EXPECT_TRUE(table().dashboard_button->disabled());
        EXPECT_EQ(services::make_token_storage()->load().refresh, "");
        // The connection closes in real time, not in the virtual time of the window, so this is
        // polled.
        EXPECT_TRUE(eventually([&] { return server.open_sockets() == 0; }));
    }

    const Account ada = server.create_account();
};

TEST_F(Journey, FromSignInThroughASavedRoundToSignOut) {
    const LogCapture log;
    save_returning_player();
    sit_down();
    sign_in();
    const GameState saved = play_and_save();

    sit_down();
    // Nobody has signed in since the second launch, so the account must have come back from the
    // stored token.
    ASSERT_TRUE(context().account.IS_LOGGED_IN);
    load_and_finish(saved);
    meet_a_friend();
    sign_out();
    // In the whole evening no log line may begin with "error ", and the password may not appear
    // anywhere.
    EXPECT_THAT(log.text(), testing::Not(testing::ContainsRegex("(^|\n)error |" + ada.password)));
}

}  // namespace
}  // namespace varnok::test
