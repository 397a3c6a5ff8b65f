#pragma once

#include <string>

#include "common/json_fwd.h"

namespace varnok::services {

/// The server's answer, whatever its status, or a `FakeResponse` in its place.
struct ApiResponse {
    int status_code = 0;
    std::string text{};

    /// The parsed body. Throws `std::runtime_error`, quoting none of it, when it is not JSON.
    Json json() const;
    /// The body if it is a JSON object, else an empty object. Never throws.
    Json object() const;
};

/// Stands in for an answer that could not be had: status 0 and the body {"error": message}.
struct FakeResponse : ApiResponse {
    explicit FakeResponse(const Json& message);
};

/// A text for the user, in the client's language. Exactly one of the two is not empty.
struct UserMessage {
    std::string message{};
    std::string error{};

    bool operator==(const UserMessage&) const = default;
};

}  // namespace varnok::services
