#include "services/livestatus/presence_event.h"

#include "common/text.h"

namespace varnok::services {
namespace {

constexpr auto UNTYPED = "message";

PresenceEvent raw_event(Json value) {
    return {UNTYPED, Json::object({{"raw", std::move(value)}})};
}

}  // namespace

std::optional<PresenceEvent> read_presence_event(std::string_view frame) {
    const std::string text = trim(frame);
    if (text.empty()) return std::nullopt;

    const std::optional<Json> value = parse_json(text);
    if (!value) return raw_event(text);
    if (!value->is_object()) return raw_event(*value);

    const Json& type = field(*value, "type");
    if (!is_truthy(type)) return PresenceEvent{UNTYPED, *value};
    return type.is_string() ? PresenceEvent{type.get<std::string>(), *value} : raw_event(text);
}

}  // namespace varnok::services
