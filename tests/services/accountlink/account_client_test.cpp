/*
 * Runs account deletion against a local server and checks what the client reports afterwards. A
 * refusal and a lost connection both come back as a failed result whose status text is also
 * logged.
 */
#include "services/accountlink/account_client.h"

#include <gmock/gmock.h>

#include "tests/support/main/log_capture.h"
#include "tests/support/server/local_server.h"

namespace varnok::services {
namespace {

TEST(AccountClient, DeletesTheAccount) {
    test::LocalServer server;
    const test::Account ada = server.create_account();
    AccountClient client(server.api_url(), ada.access_token);
    // There is no status until a deletion has been tried.
    EXPECT_FALSE(client.status());

    EXPECT_TRUE(client.cancel_account().ok);
    EXPECT_EQ(client.status(), "Account deleted.");
    EXPECT_EQ(server.requests("/api/account/cancel/").at(0).body,
              R"({"reason":"no_reason","platform":"unknown","app_version":"1.0","locale":"en"})");
    // The login uses the right password, so the 401 shows that the account is gone.
    EXPECT_EQ(server.call("POST", "/api/login/", {{"email", ada.email}, {"password", ada.password}}).status,
              401);
}

TEST(AccountClient, ReportsARefusalAndAnUnreachableServer) {
    test::LocalServer server;
    const test::LogCapture log;
    AccountClient client(server.api_url(), "opaque-token");

    server.inject({.status = 400, .body = "no such token: opaque-token"});
    EXPECT_FALSE(client.cancel_account().ok);
    // The server echoes the token in its answer, and the client masks it before the text reaches
    // the status or the log.
    EXPECT_EQ(client.status(), "Error cancel failed: no such token: ***");
    EXPECT_EQ(log.text(), "error Error cancel failed: no such token: ***\n");

    server.stop();
    const CancelResult offline = client.cancel_account();
    EXPECT_FALSE(offline.ok);
    EXPECT_THAT(offline.status, testing::StartsWith("Error cancel: "));
    EXPECT_THAT(log.text(), testing::HasSubstr(offline.status));
}

}  // namespace
}  // namespace varnok::services
