/*
 * Cuts the middle part out of a dotted token and reads its expiry; a failure at any step gives an
 * empty object, so a malformed token counts as long expired.
 */
#include "services/credvault/jwt.h"

#include <algorithm>

#include "common/base64.h"
#include "common/json.h"

namespace varnok::services {
namespace {

/// Beyond any real date, and far from overflowing a count of seconds.
constexpr double MAX_EXPIRY = 1e15;

}  // namespace

Json decode_jwt(std::string_view token) {
    if (std::ranges::count(token, '.') != 2) return Json::object();
    const std::size_t start = token.find('.') + 1;
    const auto payload = base64url_decode(token.substr(start, token.rfind('.') - start));
    Json claims = parse_json(payload.value_or("")).value_or(Json());
    return claims.is_object() ? std::move(claims) : Json::object();
}

std::chrono::seconds remaining_time(std::string_view token, std::chrono::sys_seconds now) {
    if (token.empty()) return {};
    // Clamped before the cast, because converting a double beyond the range of the integer is
    // undefined. An "exp" of 1000 at the time 1060 gives -60.
    const double expiry = std::clamp(number_field(decode_jwt(token), "exp").value_or(0), 0.0, MAX_EXPIRY);
    return std::chrono::seconds(static_cast<std::int64_t>(expiry)) - now.time_since_epoch();
}

}  // namespace varnok::services
