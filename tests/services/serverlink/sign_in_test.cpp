/*
 * Follows the token pair through registration, password and Google sign-in, password change,
 * session activation and logout. A successful sign-in stores both tokens in memory and on disk,
 * where a new manager for the same server finds them; an incomplete or failed one leaves the old
 * pair in place. Which statuses count as success differs between the calls, so the tests try 200
 * and 201 on purpose. The log is compared too, both for its lines and for secrets that must not
 * appear in it.
 */
#include "tests/services/serverlink/signed_in_test.h"
#include "tests/support/main/sandbox.h"

namespace varnok::services {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::ThrowsMessage;
using SignIn = SignedInTest;

// The keys stand in a different order from the request, which shows that the client builds the
// body itself instead of copying this object.
const Json CALLBACK{{"redirect_uri", "uri"}, {"code_verifier", "v3rifier"}, {"code", "c0de"}};

TEST_F(SignIn, RegisterSignInRestartAndSignOut) {
    tokens.clear_tokens();
    EXPECT_EQ(client.register_("bob@example.com", "hunter22").status_code, 201);
    EXPECT_EQ(
        last_request(),
        R"(POST /api/register/ {"email":"bob@example.com","password":"hunter22","nickname":null,"language":"en"})");
    // Registering does not sign in: no token is stored until the login below.
    EXPECT_EQ(tokens.tokens(), TokenPair{});

    EXPECT_EQ(client.login("bob@example.com", "hunter22", "zh-hans", "id").status_code, 200);
    EXPECT_EQ(
        last_request(),
        R"(POST /api/login/ {"email":"bob@example.com","password":"hunter22","language":"zh-hans","install_id":"id"})");

    // A second manager stands for a restarted program and has to get the pair from disk.
    SecureTokenManager restarted_tokens(server.api_url());
    SecureAPIClient restarted(server.api_url(), restarted_tokens);
    EXPECT_EQ(restarted.get_data_profile().value()["email"], "bob@example.com");

    restarted.set_session_id("session");
    EXPECT_FALSE(restarted.logout());
    // The session id was set just before, so logging out leaves it off on purpose.
    EXPECT_FALSE(server.requests("/api/logout/").at(0).header("X-Session-ID"));
    // One more manager reads the disk again, so the saved pair is gone as well as the one in
    // memory.
    EXPECT_EQ(SecureTokenManager(server.api_url()).tokens(), TokenPair{});
    EXPECT_EQ(log.text(), "info Registration successful\ninfo Local tokens cleared. User logged out.\n");
}

TEST_F(SignIn, AFailedLoginKeepsTheOldPair) {
    const auto login = [&] { return client.login(ada.email, ada.password); };
    EXPECT_THAT(client.login(ada.email, "mistaken"), IsSubstitute("Wrong email or password."));
    // Both tokens are there, yet a 201 is not accepted for a password login.
    answer_next(201, R"({"access_token":"a","refresh_token":"r"})");
    EXPECT_THAT(login(), IsSubstitute("Login failed"));
    // With the refresh token missing, neither of the two may be stored.
    answer_next(200, R"({"access_token":"a"})");
    EXPECT_THAT(login(), IsSubstitute("An unexpected error occurred."));
    server.inject({.drop = true});
    EXPECT_THAT(login(), IsSubstitute("Login failed"));

    const auto token_file = test::home_dir() / ".secure_tokens.dat";
    std::filesystem::remove(token_file);
    // A file below this path makes the path itself a directory, so the token file can no longer be
    // written. The login succeeds on the server but must still fail here, with the old pair
    // intact.
    test::write_file(token_file / "in the way", "");
    EXPECT_THAT(login(), IsSubstitute("An unexpected error occurred."));
    EXPECT_EQ(tokens.tokens(), (TokenPair{ada.access_token, ada.refresh_token}));

    // The tokens cannot be cleared on disk either, so logging out must report failure and must not
    // log a success.
    EXPECT_THAT(client.logout(), Optional(IsSubstitute("Logout failed")));
    EXPECT_THAT(log.text(),
                AllOf(HasSubstr("Failed to clear tokens: "), Not(HasSubstr("Local tokens cleared."))));
}

TEST_F(SignIn, ARefusedLogoutStillClearsTheTokens) {
    // Status 200 alone does not confirm a logout; the server's message is returned, and the local
    // tokens go all the same.
    answer_next(200, R"({"message":"Not now"})");
    EXPECT_THAT(client.logout(), Optional(IsSubstitute("Not now")));
    EXPECT_EQ(tokens.tokens(), TokenPair{});
    // With no tokens left, the second logout fails without a request, so the server has seen one.
    EXPECT_THAT(client.logout(), Optional(IsSubstitute("Logout failed")));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SignIn, ARefusedRegistrationComesBackWhole) {
    // Unlike a refused login, which becomes a substitute, a refused registration keeps its status
    // and its errors by field.
    const ApiResponse taken = client.register_(ada.email, "hunter22", "Ada");
    EXPECT_EQ(taken.status_code, 400);
    EXPECT_TRUE(taken.object()["error"].contains("email"));
    server.stop();
    EXPECT_THAT(client.register_(ada.email, "hunter22"), IsSubstitute("Connection not available. "));
}

TEST_F(SignIn, NoSecretReachesTheLog) {
    tokens.save_tokens(ada.access_token, "s3cret-refresh");
    // Each secret comes back under a success and a failure status, once in valid JSON and once in
    // a body cut off before its closing quote, so masking cannot depend on parsing.
    const auto echoing = [&](const std::string& secret, const auto& call) {
        for (const int status : {200, 400}) {
            answer_next(status, R"({"error":")" + secret + R"(","access_token":"s3cret-new"})");
            call();
            answer_next(status, R"({"access_token":")" + secret);
            call();
        }
    };
    echoing("s3cret-word", [&] { client.login("e", "s3cret-word"); });
    echoing("s3cret-word", [&] { client.register_("e", "s3cret-word"); });
    echoing("v3rifier", [&] { client.login_with_google_backend("desktop", CALLBACK); });
    echoing(ada.access_token, [&] { client.get_data_profile(); });
    echoing(ada.access_token, [&] { client.get_leaderboard(); });
    // This time the secret stands in plain text. Logging out comes last because it clears the
    // tokens.
    answer_next(400, "unknown: s3cret-refresh");
    client.logout();

    // Masking replaces the values and leaves the rest of the answer readable.
    EXPECT_THAT(log.text(), HasSubstr("error  Login failed: {\"error\":\"***\",\"access_token\":\"***\"}\n"));
    for (const std::string secret : {"s3cret", "v3rifier", "eyJ"})
        EXPECT_THAT(log.text(), Not(HasSubstr(secret)));
}

TEST_F(SignIn, WithGoogle) {
    // An error from the consent step is handed back as it is, and a callback with fields missing
    // gives a substitute; neither sends a request.
    const Json denied{{"error", "access_denied"}};
    EXPECT_EQ(client.login_with_google_backend("ios", denied).json(), denied);
    EXPECT_THAT(client.login_with_google_backend("ios", {{"code", "c0de"}}),
                IsSubstitute("An unexpected error occurred."));
    EXPECT_EQ(last_request(), "");

    EXPECT_THAT(client.get_google_client_id("ios"), Optional(HasSubstr("googleusercontent")));
    EXPECT_EQ(client.login_with_google_backend("ios", CALLBACK).status_code, 400);
    EXPECT_EQ(last_request(), R"(POST /api/auth/google/callback/ {"code":"c0de","code_verifier":"v3rifier",)"
                              R"("redirect_uri":"uri","install_id":null,"platform":"ios","language":"en"})");

    // The status is passed on although the refresh token is missing, so it does not prove a
    // sign-in; the stored pair stays unchanged.
    answer_next(200, R"({"access_token":"a"})");
    EXPECT_EQ(client.login_with_google_backend("ios", CALLBACK).status_code, 200);
    EXPECT_EQ(tokens.access_token(), ada.access_token);
    // Here a 201 with both tokens does sign in, unlike with the password login.
    answer_next(201, R"({"access_token":"a","refresh_token":"r"})");
    EXPECT_EQ(client.login_with_google_backend("ios", CALLBACK).status_code, 201);
    EXPECT_EQ(tokens.tokens(), (TokenPair{"a", "r"}));
}

TEST_F(SignIn, ChangingThePassword) {
    EXPECT_EQ(client.change_password("wrong", "hunter22", "hunter22").status_code, 400);
    EXPECT_EQ(last_request(), R"(POST /api/auth/change_password_app/ {"current_password":"wrong",)"
                              R"("new_password":"hunter22","confirm_password":"hunter22"})");
    // The login below with the new password shows that the server took the change.
    client.change_password(ada.password, "hunter22", "hunter22");
    EXPECT_EQ(log.text(), "error Password change failed.\ninfo Password changed successfully.\n");
    EXPECT_EQ(client.login(ada.email, "hunter22").status_code, 200);
}

TEST_F(SignIn, OnlyAPlainTrueActivatesASession) {
    // A 1 is not enough here, although feedback accepts it. The exception carries the server's
    // "error" text, or a fixed one when there is none.
    const std::pair<const char*, const char*> refusals[] = {{R"({"ok":1})", "Activation failed."},
                                                            {R"({"ok":false,"error":"Busy"})", "Busy"}};
    for (const auto& [body, reason] : refusals) {
        answer_next(200, body);
        EXPECT_THAT([&] { client.activate_session(); },
                    ThrowsMessage<std::runtime_error>(testing::StrEq(reason)));
    }
    EXPECT_TRUE(client.activate_session("device").object().contains("session_id"));
    // The request has no body; the device id travels in the header checked below.
    EXPECT_EQ(last_request(), "POST /api/session/activate/");
    EXPECT_EQ(server.requests().back().header("X-Device-ID"), "device");
}

}  // namespace
}  // namespace varnok::services
