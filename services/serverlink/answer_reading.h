#pragma once

#include <stdexcept>

#include "common/json.h"
#include "services/serverlink/api_response.h"

namespace varnok::services {

/// Throws unless the body is a JSON object.
inline Json require_object(const ApiResponse& response) {
    Json body = response.json();
    if (!body.is_object()) throw std::runtime_error("the answer is not a JSON object");
    return body;
}

/// Whether the body's "ok" is true, or the number 1.
inline bool says_ok(const ApiResponse& response) {
    const Json ok = response.object()["ok"];
    return ok == true || ok == 1;
}

}  // namespace varnok::services
