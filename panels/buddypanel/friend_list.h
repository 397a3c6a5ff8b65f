#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/json_fwd.h"

namespace varnok::services {
class FriendsService;
}

namespace varnok::panels {

using UserId = std::int64_t;
using RequestId = std::int64_t;

enum class FriendKind {
    FRIEND,
    INBOX,   ///< A request received.
    OUTBOX,  ///< A request sent.
};

/// A friend, or the other party of a waiting request.
struct FriendEntry {
    FriendKind kind = FriendKind::FRIEND;
    UserId user_id = 0;
    RequestId request_id = 0;
    std::string nickname;  ///< Never empty: the address stands in for it, and "Unknown" for both.
    std::string email;
    std::string current_level;
    bool online = false;
    bool on_table = false;
    bool together = false;  ///< Its play-together box is ticked. Kept here, as its row comes and goes.
};

struct FriendList {
    /// Friends, requests received, requests sent; each in the server's order.
    std::vector<FriendEntry> entries;
    std::string failure;  ///< Why the last of the three that failed did; empty if none.
};

/// Makes three blocking requests, whatever becomes of each. A record without an identifier is left out, as
/// nothing could be done with it.
FriendList load_friend_list(services::FriendsService& service);

/// The "message" of an error, or `fallback` when it says nothing.
std::string failure_text(const Json& error, std::string fallback);

}  // namespace varnok::panels
