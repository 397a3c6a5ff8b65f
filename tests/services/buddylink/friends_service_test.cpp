/*
 * Drives the friends service for two users against a local server, from a request through its
 * answer to the end of the friendship. The service is loaded from a shared library, and each user
 * has separate tokens and an own client, so the same call gives each side its own view. The last
 * test replaces the server's answers to pin how odd replies are turned into results.
 */
#include "services/buddylink/friends_service.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "services/serverlink/secure_api_client.h"
#include "tests/support/main/sandbox.h"
#include "tests/support/server/local_server.h"

namespace varnok::services {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The factory hands over a new object that the caller owns. The library stays open because that
// object runs code from it.
std::unique_ptr<FriendsService> load_service(SecureAPIClient& api) {
    const auto file = test::program_dir() / ("../lib/lib" + std::string(FRIENDS_SERVICE_LIBRARY) + ".so");
    void* library = dlopen(file.c_str(), RTLD_NOW);
    // The lookup is skipped when loading failed, so dlerror() still describes the first failure.
    void* factory = library ? dlsym(library, FRIENDS_SERVICE_FACTORY) : nullptr;
    if (!factory) throw std::runtime_error(dlerror());
    return std::unique_ptr<FriendsService>(reinterpret_cast<FriendsServiceFactory*>(factory)(api));
}

struct Player {
    Player(test::LocalServer& server, const std::string& name)
        : account(server.create_account({.email = name + "@example.com", .nickname = name})),
          tokens(server.api_url()),
          api(server.api_url(), tokens) {
        // The members, including the loaded service, already exist when this runs, so the service
        // is created before the tokens are saved.
        tokens.save_tokens(account.access_token, account.refresh_token);
    }

    // Lets tests write ada->list_friends() and reach the service directly.
    FriendsService* operator->() const { return friends.get(); }

    // The order matters: the client needs the token store and the service needs the client.
    // Destruction runs backwards, so the service goes first.
    test::Account account;
    SecureTokenManager tokens;
    SecureAPIClient api;
    std::unique_ptr<FriendsService> friends = load_service(api);
};

class Friends : public testing::Test {
protected:
    /// Ada asks Bob; the result is the request's id.
    Json ask(const std::string& message = {}) {
        EXPECT_EQ(ada->send_friend_request(bob.account.email, message).res["exists"], true);
        // The first item is the new request as long as nothing else is waiting in Bob's inbox. An
        // empty inbox throws here.
        return bob->list_inbox().items.at(0).at("id");
    }

    // Declared before the players, whose constructors create their accounts on it, and destroyed
    // after them.
    test::LocalServer server;
    Player ada{server, "ada"};
    Player bob{server, "bob"};
};

TEST_F(Friends, AnAcceptedRequestMakesFriendsUntilOneEndsIt) {
    const Json request = ask("hello");
    EXPECT_EQ(server.requests().front().body, R"({"email":"bob@example.com","message":"hello"})");
    EXPECT_EQ(bob->list_inbox().items.at(0)["from_user"]["nickname"], "ada");
    EXPECT_EQ(ada->list_outbox().items.at(0)["to_user"]["nickname"], "bob");
    EXPECT_EQ(ada->send_friend_request(bob.account.email).res["message"], "A request is already waiting.");

    // The sender cannot accept a request on the receiver's behalf.
    EXPECT_FALSE(ada->accept_request(request).ok);
    EXPECT_TRUE(bob->accept_request(request).ok);
    EXPECT_EQ(ada->list_friends().items.at(0)["id"], bob.account.user_id);

    EXPECT_TRUE(bob->unfriend(bob->list_friends().items.at(0)["id"]).ok);
    // Bob ended the friendship, and it is gone from Ada's list as well.
    EXPECT_THAT(ada->list_friends().items, IsEmpty());
}

TEST_F(Friends, DeclinedAndCancelledRequestsAreListedOnlyWhenAskedFor) {
    EXPECT_TRUE(bob->decline_request(ask()).ok);
    // A second request is possible because the first was declined and is no longer waiting.
    EXPECT_TRUE(ada->cancel_request(ask()).ok);
    // An empty message is left out of the body instead of being sent as an empty string.
    EXPECT_EQ(server.requests().front().body, R"({"email":"bob@example.com"})");

    EXPECT_THAT(bob->list_inbox().items, IsEmpty());
    EXPECT_THAT(ada->list_outbox().items, IsEmpty());
    // One declined and one cancelled request make two on either side.
    EXPECT_THAT(bob->list_inbox(true).items, SizeIs(2));
    EXPECT_THAT(ada->list_outbox(true).items, SizeIs(2));
    EXPECT_THAT(ada->list_friends().items, IsEmpty());

    const FriendsPostResult unknown = ada->send_friend_request("nobody@example.com");
    // An unknown address is not an error: ok says that the call went through, and exists says
    // whether the user was found.
    EXPECT_TRUE(unknown.ok);
    EXPECT_EQ(unknown.res["exists"], false);
}

TEST_F(Friends, OddAnswersComeBackInTheRightShape) {
    constexpr auto NOT_JSON = R"([false,{"message":"Exception: the answer is not JSON"}])";
    // Each reply is read once as a list and once as the answer to a post. A list takes just status
    // 200 and drops entries that are not objects, so [1,{"id":2}] keeps the second. A post also
    // accepts 201 and 204, and turns a JSON answer that is no object into {}. Error bodies that
    // are not objects are wrapped with their status.
    const struct {
        int status;
        std::string body, list, post;
    } cases[] = {
        {200, "{}", "[true,[]]", "[true,{}]"},
        {200, R"({"friends":"x"})", "[true,[]]", R"([true,{"friends":"x"}])"},
        {200, R"({"friends":[1,{"id":2}]})", R"([true,[{"id":2}]])", R"([true,{"friends":[1,{"id":2}]}])"},
        {200, "[1]", R"([false,{"message":"Exception: the answer is not a JSON object"}])", "[true,{}]"},
        {200, "<html>", NOT_JSON, NOT_JSON},
        {201, R"({"a":1})", R"([false,{"a":1}])", R"([true,{"a":1}])"},
        {204, "", R"([false,{"message":"Error 204","errors":""}])", "[true,{}]"},
        {404, "gone", R"([false,{"message":"Error 404","errors":"gone"}])",
         R"([false,{"message":"Error 404","errors":"gone"}])"},
        {500, "[1]", R"([false,{"message":"Error 500","errors":"[1]"}])",
         R"([false,{"message":"Error 500","errors":"[1]"}])"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.status) + ' ' + expected.body);
        // Two uses, one for the list call and one for the post that follows.
        server.inject({.status = expected.status, .body = expected.body, .times = 2});
        const FriendsListResult list = ada->list_friends();
        const FriendsPostResult post = ada->accept_request(42);
        EXPECT_EQ(dump_json(Json::array({list.ok, list.ok ? Json(list.items) : list.err})), expected.list);
        EXPECT_EQ(dump_json(Json::array({post.ok, post.res})), expected.post);
    }

    server.stop();
    // A lost connection is reported under "error", unlike the "message" of the replies above.
    const Json offline{{"error", "Connection not available. "}};
    EXPECT_EQ(ada->list_inbox().err, offline);
    EXPECT_EQ(ada->unfriend(1).res, offline);
}

}  // namespace
}  // namespace varnok::services
