#pragma once

#include <string>
#include <vector>

#include "common/json.h"

namespace varnok::services {

class SecureAPIClient;

/// An error is always an object: the server's own, the API client's {"error": ...}, or one whose "message"
/// says why the answer could not be read.
struct FriendsListResult {
    bool ok = false;
    Json err;                 ///< Null on success.
    std::vector<Json> items;  ///< The server's objects, in its order.
};

struct FriendsPostResult {
    bool ok = false;
    Json res;  ///< The server's answer or an error; always an object.
};

/// The friends endpoints. Each operation is one blocking request, may be made from any thread, and reports
/// failure by value. Identifiers go back to the server exactly as they were listed.
class FriendsService {
public:
    virtual ~FriendsService() = default;

    /// Items: "id", "email", "nickname", "current_level", "online", "on_table", "last_seen".
    virtual FriendsListResult list_friends() = 0;

    /// The waiting requests, or the settled ones too. Items: "id", and the other user under "from_user"
    /// (inbox) or "to_user" (outbox).
    virtual FriendsListResult list_inbox(bool include_all = false) = 0;
    virtual FriendsListResult list_outbox(bool include_all = false) = 0;

    /// On success "exists" tells whether the address belongs to a user.
    virtual FriendsPostResult send_friend_request(const std::string& email,
                                                  const std::string& message = {}) = 0;
    virtual FriendsPostResult accept_request(const Json& request_id) = 0;
    virtual FriendsPostResult decline_request(const Json& request_id) = 0;
    virtual FriendsPostResult cancel_request(const Json& request_id) = 0;
    virtual FriendsPostResult unfriend(const Json& friend_user_id) = 0;
};

/// The one entry of libbuddylink.so, which is loaded by name on first use. The caller owns the service.
extern "C" FriendsService* varnok_make_friends_service(SecureAPIClient& api_client);

using FriendsServiceFactory = decltype(varnok_make_friends_service);
inline constexpr auto FRIENDS_SERVICE_LIBRARY = "buddylink";
inline constexpr auto FRIENDS_SERVICE_FACTORY = "varnok_make_friends_service";

}  // namespace varnok::services
