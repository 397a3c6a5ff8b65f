/*
 * Tests a `SecureAPIClient` against a local server with stored tokens. A test queues an answer
 * with `answer_next`, calls the client, and compares the result with `IsSubstitute` or the request
 * with `last_request`.
 */
#pragma once

#include <gmock/gmock.h>

#include "services/serverlink/secure_api_client.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/server/local_server.h"

namespace varnok::services {

/// A client that is signed in to a local server of its own.
struct SignedInTest : testing::Test {
    SignedInTest() { sign_in(); }

    void sign_in() { tokens.save_tokens(ada.access_token, ada.refresh_token); }
    void answer_next(int status, std::string body) {
        server.inject({.status = status, .body = std::move(body)});
    }

    /// As "PATCH /api/profile/update/ {}".
    std::string last_request() {
        const std::vector<test::RecordedRequest> requests = server.requests();
        if (requests.empty()) return {};
        const test::RecordedRequest& last = requests.back();
        // The "?" appears only with a query. Without a body the line would end in a space, which
        // the trim takes off.
        return trim(last.method + " " + last.path + (last.query.empty() ? "" : "?") + last.query + " " +
                    last.body);
    }

    test::LocalServer server;
    // Built in declaration order: the account needs the running server, and the client needs the
    // token manager.
    test::Account ada = server.create_account();
    SecureTokenManager tokens{server.api_url()};
    SecureAPIClient client{server.api_url(), tokens};
    test::LogCapture log;
};

MATCHER_P(IsSubstitute, text, "") {
    *result_listener << "status " << arg.status_code << ", body " << arg.text;
    return arg.status_code == 0 && arg.json() == Json{{"error", text}};
}

}  // namespace varnok::services
