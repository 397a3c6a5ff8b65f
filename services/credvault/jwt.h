#pragma once

#include <chrono>
#include <string_view>

#include "common/json_fwd.h"

namespace varnok::services {

/// The token's claims, unverified: only the server can check the signature. Empty on any failure.
Json decode_jwt(std::string_view token);

/// From `now` to the "exp" claim, which counts as 0 unless it is a number. Zero for the empty token.
std::chrono::seconds remaining_time(std::string_view token, std::chrono::sys_seconds now);

}  // namespace varnok::services
