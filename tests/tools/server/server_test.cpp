/*
 * Drives a real server process over HTTP and checks what a client would notice: status codes, JSON
 * boards, mails and redirects. The fixture starts with one registered account, Ada, and its
 * helpers shorten logins, token refreshes and board queries. Most tests follow one flow from start
 * to finish, so their calls build on each other: a token is refused because an earlier line logged
 * out or replaced the password. The last test does without the fixture and starts the server from
 * a shell script to watch how its process ends.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "common/text.h"
#include "tests/support/main/sandbox.h"
#include "tests/support/server/local_server.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Server : public testing::Test {
protected:
    Answer login(const std::string& password) {
        return server.call("POST", "/api/login/", {{"email", ada.email}, {"password", password}});
    }

    // Returns the bare status, because the tests ask only whether the token is still accepted.
    int refresh(const std::string& token) {
        return server.call("POST", "/api/token/refresh/", {{"refresh", token}}).status;
    }

    // Flattens one category of a leaderboard answer into rows of rank, player and score, such as
    // "1 P3 1000", so that a single matcher checks order and contents together. The request is
    // made as Ada, which matters for the board around the caller.
    std::vector<std::string> players(const std::string& target, const std::string& category) {
        const Json boards = server.call(ada, "GET", target).json()["results_by_category"];
        std::vector<std::string> rows;
        for (const Json& entry : boards[category])
            rows.push_back(to_text(entry["rank"]) + ' ' + to_text(entry["player"]) + ' ' +
                           to_text(entry["score"]));
        return rows;
    }

    LocalServer server;
    // Must stay below `server`: members are initialised in order of declaration, and this one
    // already calls the server.
    Account ada = server.create_account();
};

TEST_F(Server, ChecksPasswordsAndTokensAcrossARestart) {
    // Ada was registered while the fixture was built, so the login and the refresh below succeed
    // only if her account and her token outlast the restart.
    server.stop();
    server.start();
    EXPECT_EQ(login("wrong").status, 401);
    EXPECT_EQ(login(ada.password).status, 200);
    EXPECT_EQ(server.call("GET", "/api/dataprofile/").status, 401);
    // An access token is no substitute for a refresh token, and one extra character is enough to
    // spoil a genuine one.
    EXPECT_EQ(refresh(ada.access_token), 401);
    EXPECT_EQ(refresh(ada.refresh_token + "x"), 401);
    EXPECT_EQ(refresh(ada.refresh_token), 200);
    // Logging out revokes the refresh token that had been accepted just before.
    EXPECT_EQ(server.call("POST", "/api/logout/", {{"refresh", ada.refresh_token}}).status, 200);
    EXPECT_EQ(refresh(ada.refresh_token), 401);
}

TEST_F(Server, AwardsTheDailyBonusOnce) {
    server.set_profile(ada, {{"consecutive_login_days", 3}});
    EXPECT_EQ(server.call(ada, "PATCH", "/api/profile/progress/", {{"bonus_exp", true}}).status, 200);
    // The second claim is a conflict and adds nothing: after three login days the experience stays
    // at the 300 from the first claim.
    EXPECT_EQ(server.call(ada, "PATCH", "/api/profile/progress/", {{"bonus_exp", true}}).status, 409);
    EXPECT_EQ(server.profile(ada)["current_exp"], 300);
}

TEST_F(Server, RanksByAllExperienceAndByRecentGains) {
    // Levels 1, 2 and 3 put P1, P2 and P3 at 0, 400 and 1000 in the overall ranking. Ada's 50,
    // sent through the progress call, places her between P1 and P2.
    for (int i : {1, 2, 3}) {
        const std::string name = "P" + std::to_string(i);
        server.set_profile(server.create_account({.email = name + "@example.com", .nickname = name}),
                           {{"current_level", i}});
    }
    server.call(ada, "PATCH", "/api/profile/progress/", {{"current_exp", 50}});

    EXPECT_THAT(players("/api/leaderboard/?num_to_show=2", "all"), ElementsAre("1 P3 1000", "2 P2 400"));
    // The levels set directly do not count as recent gains, or P3 with 1000 would lead this board
    // instead of Ada.
    EXPECT_THAT(players("/api/leaderboard/?num_to_show=1", "weekly"), ElementsAre("1 Ada 50"));
    // Ada is third overall, so three rows around her are ranks 2 to 4, with one neighbour on
    // either side.
    EXPECT_THAT(players("/api/leaderboard/aroundme/?num_to_show=3", "all"),
                ElementsAre("2 P2 400", "3 Ada 50", "4 P1 0"));
}

TEST_F(Server, RedeemsAnAuthorizationOnceAndOnlyForItsVerifier) {
    const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";  // RFC 7636, appendix B
    const std::string client_id =
        server.call("GET", "/api/auth/gclientid/desktop/").json()["google_client_id"];
    const std::string redirect = "http://127.0.0.1:9/callback";
    // The challenge sent here is the S256 hash that belongs to `verifier`, so a code granted by
    // this request can be redeemed with that verifier alone.
    const auto authorize = [&](const std::string& redirect_uri) {
        return server.call("GET",
                           "/o/oauth2/auth?" +
                               form_encode({{"client_id", client_id},
                                            {"redirect_uri", redirect_uri},
                                            {"response_type", "code"},
                                            {"code_challenge", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"},
                                            {"code_challenge_method", "S256"}}));
    };
    // Takes the code from the first query parameter of the redirect. `at` throws if the approval
    // carried no query, so a refused authorization cannot pass for a refused code.
    const auto redeem = [&](const Answer& approval, const std::string& code_verifier) {
        const std::string code = form_decode(split(approval.location, '?').at(1)).at(0).second;
        const Json body{{"code", code}, {"code_verifier", code_verifier}, {"redirect_uri", redirect}};
        return server.call("POST", "/api/auth/google/callback/", body).status;
    };

    EXPECT_EQ(authorize("http://elsewhere.example/callback").status, 400);
    // Spends an approval of its own, so the failed attempt has no bearing on the one redeemed
    // below.
    EXPECT_EQ(redeem(authorize(redirect), "another verifier"), 400);
    // Both calls below use this same approval. The second differs in nothing but coming later,
    // which shows that a code works once.
    const Answer approval = authorize(redirect);
    EXPECT_EQ(redeem(approval, verifier), 200);
    EXPECT_EQ(redeem(approval, verifier), 400);
}

TEST_F(Server, MailsAResetLinkThatEndsWithThePasswordItReplaces) {
    // An unknown address gets no mail, hence exactly one mail after two requests.
    server.call("POST", "/auth/password-reset/", {{"email", "nobody@example.com"}});
    server.call("POST", "/auth/password-reset/", {{"email", ada.email}, {"language", "zh-hans"}});
    ASSERT_EQ(server.mails().size(), 1u);
    // The link is the last line of the mail. Without the base URL it becomes a target that `call`
    // accepts.
    const std::string link = split(server.mails()[0], '\n').back();
    const std::string target = link.substr(server.base_url().size());
    EXPECT_THAT(server.call("GET", target).body, HasSubstr("设置密码"));

    // Submits the form from a separate process. Given a body, `urlopen` sends a POST, and it
    // raises on an error status, so exit code 0 means that the server took the password. The plus
    // sign is form encoding for a space, which is why the login below uses "brand new".
    const std::string submit =
        "/usr/bin/python3 -c 'import sys, urllib.request as r; "
        "r.urlopen(sys.argv[1], b\"password=brand+new\")' '" +
        link + "'";
    ASSERT_EQ(std::system(submit.c_str()), 0);
    EXPECT_EQ(login("brand new").status, 200);
    // The reset also ends sessions opened under the old password, and the used link is gone for
    // good.
    EXPECT_EQ(refresh(ada.refresh_token), 401);
    EXPECT_EQ(server.call("GET", target).status, 410);
}

TEST(ServerProcess, EndsWithItsParent) {
    // The shell leaves after the first line. The pipe to `cat` closes only when the server has ended too.
    const std::string serve = source_dir() / "tools/server/serve";
    // The order of the redirections matters: `2>&1` comes first, so stderr stays on the pipe to
    // `cat` while stdout goes to the fifo. The other way round the server would not hold the pipe,
    // and `cat` would finish without waiting for it.
    write_file(home_dir() / "parent.sh",
               "mkfifo ~/out\n'" + serve + "' --data ~/data 2>&1 >~/out &\nhead -n 1 ~/out\n");
    // If the server lingers, `timeout` ends `cat` after 20 seconds with a failing status and
    // `grep` is not reached. The `grep` makes sure that the server had really started and printed
    // its address.
    EXPECT_EQ(
        std::system("sh ~/parent.sh | timeout 20 cat >~/printed && grep -q ^http://127.0.0.1: ~/printed"), 0);
}

}  // namespace
}  // namespace varnok::test
