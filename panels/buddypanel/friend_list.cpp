/*
 * Turns the answers of the friends service into one flat list of entries. load_friend_list asks
 * for the three parts in turn and passes each record through read_entry, which finds the user
 * object in it and leaves its common fields to read_user. The calls block, so the panel runs this
 * in a worker job.
 */
#include "panels/buddypanel/friend_list.h"

#include "services/buddylink/friends_service.h"

namespace varnok::panels {
namespace {

FriendEntry read_user(const Json& user, FriendKind kind) {
    const std::string nickname = text_field(user, "nickname").value_or("");
    const std::string email = text_field(user, "email").value_or("");
    const Json& level = field(user, "current_level");
    return {.kind = kind,
            .user_id = int_field(user, "id").value_or(0),
            .nickname = !nickname.empty() ? nickname
                        : !email.empty()  ? email
                                          : "Unknown",
            .email = email,
            .current_level = level.is_number() || level.is_string() ? to_text(level) : "1"};
}

FriendEntry read_entry(const Json& record, FriendKind kind) {
    if (kind == FriendKind::FRIEND) {
        FriendEntry entry = read_user(record, kind);
        entry.online = is_truthy(field(record, "online"));
        entry.on_table = is_truthy(field(record, "on_table"));
        return entry;
    }
    // A request nests its user: user_id comes from the inner object, request_id from the record
    // itself.
    FriendEntry entry = read_user(field(record, kind == FriendKind::INBOX ? "from_user" : "to_user"), kind);
    entry.request_id = int_field(record, "id").value_or(0);
    return entry;
}

}  // namespace

FriendList load_friend_list(services::FriendsService& service) {
    FriendList list;
    const auto append = [&](const services::FriendsListResult& part, FriendKind kind, const char* fallback) {
        if (!part.ok) list.failure = failure_text(part.err, fallback);
        for (const Json& record : part.items) {
            // The id tested is the record's own, so a request whose nested user lacks one stays,
            // with user_id 0.
            if (int_field(record, "id")) list.entries.push_back(read_entry(record, kind));
        }
    };
    append(service.list_friends(), FriendKind::FRIEND, "Failed to load friends");
    append(service.list_inbox(), FriendKind::INBOX, "Failed to load inbox");
    append(service.list_outbox(), FriendKind::OUTBOX, "Failed to load outbox");
    return list;
}

std::string failure_text(const Json& error, std::string fallback) {
    const Json& message = field(error, "message");
    return is_truthy(message) ? to_text(message) : std::move(fallback);
}

}  // namespace varnok::panels
