/*
 * Turns each friends operation into one request through the shared API client and its answer into
 * a result value. The public methods only choose the path and payload; list and post_json do the
 * sending, check the status and catch what is thrown. Failures take one of two shapes, depending
 * on whether the server answered with an error status or something threw on this side.
 */
#include "services/buddylink/friends_service.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "common/text.h"
#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

// A JSON object from the server is passed on unchanged. Anything else is wrapped: a 502 with an
// HTML page becomes a message of "Error 502" with the page text under "errors".
Json safe_error(const ApiResponse& response) {
    if (const auto body = parse_json(response.text); body && body->is_object()) return *body;
    return {{"message", "Error " + std::to_string(response.status_code)}, {"errors", response.text}};
}

Json local_failure(const std::exception& error) {
    return {{"message", std::string("Exception: ") + error.what()}};
}

// Anything but an array gives an empty list, and elements that are not objects are dropped, so
// callers can look up fields in each item without checking its type.
std::vector<Json> objects_in(const Json& list) {
    std::vector<Json> objects;
    if (list.is_array()) std::ranges::copy_if(list, std::back_inserter(objects), &Json::is_object);
    return objects;
}

// Keeps only a reference to the client, which must therefore outlive the service.
class RestFriendsService final : public FriendsService {
public:
    explicit RestFriendsService(SecureAPIClient& api) : api_(api) {}

    FriendsListResult list_friends() override { return list("/friends/", "friends"); }

    FriendsListResult list_inbox(bool include_all) override {
        return list_requests("/friends/inbox/", include_all);
    }

    FriendsListResult list_outbox(bool include_all) override {
        return list_requests("/friends/outbox/", include_all);
    }

    FriendsPostResult send_friend_request(const std::string& email, const std::string& message) override {
        Json payload{{"email", email}};
        if (!message.empty()) payload["message"] = message;
        return post_json("/friends/request-by-email/", payload);
    }

    FriendsPostResult accept_request(const Json& request_id) override {
        return post_json("/friends/accept/", {{"request_id", request_id}});
    }

    FriendsPostResult decline_request(const Json& request_id) override {
        return post_json("/friends/decline/", {{"request_id", request_id}});
    }

    FriendsPostResult cancel_request(const Json& request_id) override {
        return post_json("/friends/cancel/", {{"request_id", request_id}});
    }

    FriendsPostResult unfriend(const Json& friend_user_id) override {
        return post_json("/friends/unfriend/", {{"friend_user_id", friend_user_id}});
    }

private:
    // Inbox and outbox both answer under "requests"; the flag changes nothing but the query
    // string.
    FriendsListResult list_requests(const std::string& path, bool include_all) {
        return list(include_all ? path + "?status=all" : path, "requests");
    }

    FriendsListResult list(const std::string& path, std::string_view item_key) {
        try {
            const ApiResponse response = api_.request("GET", path);
            // A list needs a body to read, so only 200 will do here, whereas post_json takes the
            // whole 2xx range.
            if (response.status_code != 200) return {.err = safe_error(response)};
            const Json body = response.json();
            // Caught just below, so the caller sees it as a local failure and not as an exception.
            if (!body.is_object()) throw std::runtime_error("the answer is not a JSON object");
            return {.ok = true, .items = objects_in(field(body, item_key))};
        } catch (const std::exception& error) {
            return {.err = local_failure(error)};
        }
    }

    FriendsPostResult post_json(const std::string& path, const Json& payload) {
        try {
            const ApiResponse response = api_.request("POST", path, {.json = payload});
            // Integer division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and fails.
            if (response.status_code / 100 != 2) return {.res = safe_error(response)};
            // A blank body, as with a 204, is not parsed but stands for null. The next line turns
            // null, like any other non-object, into an empty object, so res can be read as an
            // object in every case.
            const Json body = trim(response.text).empty() ? Json() : response.json();
            return {.ok = true, .res = body.is_object() ? body : Json::object()};
        } catch (const std::exception& error) {
            return {.res = local_failure(error)};
        }
    }

    SecureAPIClient& api_;
};

}  // namespace

// The C linkage comes from the declaration in the header. Without it the exported name would be
// mangled, and a lookup by FRIENDS_SERVICE_FACTORY would fail.
FriendsService* varnok_make_friends_service(SecureAPIClient& api_client) {
    return new RestFriendsService(api_client);
}

}  // namespace varnok::services
