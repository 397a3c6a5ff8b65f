/*
 * Checks how a signed-in client reads and writes player records, by comparing the exact request
 * text and the values handed back. last_request() gives method, path and body as one string, or an
 * empty one when the server has recorded nothing, so the log is cleared before a test for silence.
 * The client's two remembered copies, profile() and dataprofile(), are followed through successes
 * and refusals.
 */
#include "tests/services/serverlink/signed_in_test.h"

namespace varnok::services {
namespace {

using Records = SignedInTest;

TEST_F(Records, UpdatesSendOnlyWhatIsGivenInOrder) {
    client.update_profile_settings({});
    EXPECT_EQ(last_request(), "PATCH /api/profile/update/ {}");
    // The 0 is sent because a field is left out when it is unset, not when it is zero.
    client.update_profile_settings({"en", "a.png", "Ada", "2026-01-02", 0});
    EXPECT_EQ(last_request(),
              R"(PATCH /api/profile/update/ {"language":"en","avatar":"a.png","nickname":"Ada",)"
              R"("last_login_date":"2026-01-02","consecutive_login_days":0})");

    client.update_game_state({.load_count = 0, .game_state_total_score = 0});
    EXPECT_EQ(last_request(),
              R"(PATCH /api/profile/gamestate/ {"game_state_load_count":0,"game_state_total_score":0})");

    client.update_game_progress(Json::object());
    EXPECT_EQ(last_request(), "PATCH /api/profile/progress/ {}");
    // The bonus flag is added after the caller's own keys.
    client.update_game_progress({{"current_level", 2}, {"current_exp", 5}}, true);
    EXPECT_EQ(last_request(),
              R"(PATCH /api/profile/progress/ {"current_level":2,"current_exp":5,"bonus_exp":true})");

    server.clear_requests();
    // Bare braces carry no data, unlike the empty object above, so the call stops with a warning
    // before it sends.
    EXPECT_FALSE(client.update_game_progress({}));
    EXPECT_EQ(last_request(), "");
    EXPECT_EQ(log.text(), "warning update_game_progress called with no data to update\n");
}

TEST_F(Records, ComeBackWholeAndOnlyASuccessIsRemembered) {
    EXPECT_TRUE(client.get_game_params().value().contains("game"));
    const auto progress = client.update_game_progress({{"current_exp", 40}});
    const auto saved =
        client.update_game_state({.game_state_id = "Varnok-Ada-1", .game_state_total_score = 35});
    EXPECT_EQ(client.get_game_state().value()["game_state_id"], "Varnok-Ada-1");
    EXPECT_EQ(client.get_data_profile(), server.profile(ada));
    EXPECT_EQ(progress.value().at("current_exp"), 40);

    // This update does not accept a 201, so both remembered records stay as they were.
    answer_next(201, R"({"profile":{}})");
    EXPECT_FALSE(client.update_profile_settings({}));
    EXPECT_EQ(client.profile(), saved);
    EXPECT_EQ(client.dataprofile(), progress);

    // An empty object is still a success and replaces the whole remembered profile.
    answer_next(200, "{}");
    EXPECT_EQ(client.update_profile_settings({}), Json::object());
    EXPECT_EQ(client.profile(), Json::object());
}

TEST_F(Records, FeedbackGoesByTheOkFlagAndTheClientsLanguage) {
    // An empty language falls back to the client's own, the "en" in the body below.
    EXPECT_EQ(client.send_feedback("", "Hi", "Text"),
              UserMessage{.message = "Thank you for your feedback! "});
    EXPECT_EQ(
        last_request(),
        R"(POST /api/feedback/ {"language":"en","subject":"Hi","message":"Text","app_ver":"","platform":""})");

    SecureAPIClient chinese(server.api_url(), tokens, "zh-hans");
    // The flag outweighs the status: a 500 with "ok" set to 1 succeeds, while the 200 below fails
    // without it. The text follows the client's language, not the argument.
    answer_next(500, R"({"ok":1})");
    EXPECT_EQ(chinese.send_feedback("en", "Hi", "Text"), UserMessage{.message = "感谢您的反馈!"});
    answer_next(200, "{}");
    EXPECT_EQ(chinese.send_feedback("en", "Hi", "Text"), UserMessage{.error = "反馈提交失败"});
}

TEST_F(Records, Leaderboards) {
    EXPECT_EQ(client.get_leaderboard()["results_by_category"]["all"][0]["player"], "Ada");
    EXPECT_EQ(last_request(), "GET /api/leaderboard/?num_to_show=20");

    // The server's "message" comes back under "error", with "message" left empty.
    answer_next(503, R"({"message":"Closed"})");
    EXPECT_EQ(dump_json(client.get_leaderboard(5, true)), R"({"ok":false,"message":"","error":"Closed"})");
    EXPECT_EQ(last_request(), "GET /api/leaderboard/aroundme/?num_to_show=5");

    // Signed out, there is no server text to pass on, so the client supplies its own.
    tokens.clear_tokens();
    EXPECT_EQ(client.get_leaderboard()["error"], "Failed to fetch leaderboard.");
}

}  // namespace
}  // namespace varnok::services
