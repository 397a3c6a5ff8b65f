#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "common/json_fwd.h"

/// Readers for JSON that comes from outside. None of them throws, whatever the shape of the value.
namespace varnok {

/// Nothing for malformed text, or for nesting so deep that handling it could exhaust the stack.
std::optional<Json> parse_json(std::string_view text);

/// Compact text, in which invalid UTF-8 is replaced.
std::string dump_json(const Json& value);

/// The member `key`; null when it is missing or `object` is not an object.
const Json& field(const Json& object, std::string_view key);

/// The member `key`, when it is there and of that type.
std::optional<std::string> text_field(const Json& object, std::string_view key);
std::optional<std::int64_t> int_field(const Json& object, std::string_view key);
std::optional<double> number_field(const Json& object, std::string_view key);
std::optional<bool> bool_field(const Json& object, std::string_view key);

/// False for null, false, zero and the empty text, list and object.
bool is_truthy(const Json& value);

/// A value as it is shown to a person: a text as it stands, null as nothing, anything else as JSON.
std::string to_text(const Json& value);

}  // namespace varnok
