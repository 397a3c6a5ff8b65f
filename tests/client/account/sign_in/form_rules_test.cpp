/*
 * Checks the rules of the login form that need neither window nor server: which input is objected
 * to before anything is sent, and how a server's answer becomes a verdict of accepted or not with
 * one message to show. The answer tests are tables of response and expected verdict, run through
 * one shared helper.
 */
#include <gtest/gtest.h>

#include "client/account/sign_in/answers.h"
#include "client/account/sign_in/credentials.h"

namespace varnok {
namespace {

TEST(Credentials, AnAddressNeedsOnlyADotAfterItsLastAt) {
    for (const char* email : {"a@b.c", "@b.c", "a@b@c.d", "a b@c."})
        EXPECT_TRUE(is_valid_email(email)) << email;
    for (const char* email : {"", "email", "a.b", "a.b@c", "a@b.c@d"})
        EXPECT_FALSE(is_valid_email(email)) << email;
}

TEST(Credentials, TheAddressIsCheckedFirstAndThePasswordCountsCharacters) {
    EXPECT_EQ(find_objection({"", ""}).value().eng, "Please enter a valid email address");
    // Five characters, but 15 bytes in UTF-8, so a check that counted bytes would let them
    // through.
    EXPECT_EQ(find_objection({"a@b.c", "一二三四五"}).value().eng,
              "Password should be at least 6 characters");
    EXPECT_FALSE(find_objection({"a@b.c", "123456"}));
}

TEST(Credentials, OnlyAChosenNicknameIsRegistered) {
    EXPECT_EQ(nickname_to_register("player", "ada@b.c"), "player");
    EXPECT_EQ(nickname_to_register("Player", "ada@x@b.c"), "ada");
    EXPECT_EQ(nickname_to_register("", "@b.c"), "");
}

struct Case {
    services::ApiResponse response;
    Verdict expected;
};

// The parameter has the type of read_login, so every reader passed here must share its signature.
void expect_verdicts(decltype(read_login) read, const std::vector<Case>& cases) {
    for (const auto& [response, expected] : cases) {
        const Verdict verdict = read(response, Language::ENG);
        EXPECT_EQ(verdict.accepted, expected.accepted) << response.text;
        EXPECT_EQ(verdict.message, expected.message) << response.text;
    }
}

// Tokens decide here, even with an error beside them, and an error is shown before a message. An
// error that is an object is shown as JSON with non-ASCII characters escaped; an empty one gives
// the stock text.
TEST(Answers, Login) {
    expect_verdicts(
        read_login,
        {{{200, R"({"access_token": "a", "refresh_token": "r"})"}, {true, ""}},
         {{200, R"({"access_token": "a", "refresh_token": "r", "message": "Hi", "error": "Odd"})"},
          {true, "Odd"}},
         {{0, R"({"error":{"email":["错",1],"n":null}})"}, {false, R"({"email": ["\u9519", 1], "n": null})"}},
         {{0, R"({"error": ""})"}, {false, "Login failed."}}});
}

// Stricter than the password login: both tokens and a success status are needed. An empty error
// counts as none.
TEST(Answers, GoogleExchange) {
    expect_verdicts(
        read_google_exchange,
        {{{201, R"({"access_token": "a", "refresh_token": "r", "error": ""})"}, {true, "Login successful."}},
         {{200, R"({"access_token": "a"})"}, {false, "Login failed."}},
         {{403, R"({"access_token": "a", "refresh_token": "r"})"}, {false, "Login failed."}},
         {{400, R"({"error": "Refused"})"}, {false, "Refused"}},
         {{502, "<html>"}, {false, "Login failed."}}});
}

TEST(Answers, Registration) {
    // A 201 is accepted whatever its body. Of listed errors the first for the email and then the
    // first for the password are shown, each between Unicode isolate marks: A and C, but not B.
    // Errors for other fields give only the status.
    expect_verdicts(read_registration,
                    {{{201, R"({"message": "Welcome"})"}, {true, "Welcome"}},
                     {{201, "not JSON"}, {true, "Registration successful. Please log in."}},
                     {{400, R"({"error": {"password": ["C"], "email": ["A", "B"]}})"},
                      {false, "\u2068A\u2069\u2068C\u2069"}},
                     {{400, R"({"error": {"email": "Taken"}})"}, {false, "Taken"}},
                     {{400, R"({"error": {"nickname": ["Rude"]}})"}, {false, "Error 400"}},
                     {{429, R"({"message": "Slow down"})"}, {false, "Slow down"}},
                     {{500, "[]"}, {false, "Error 500"}},
                     {{0, R"({"error": "Offline"})"}, {false, "Offline"}}});
}

}  // namespace
}  // namespace varnok
