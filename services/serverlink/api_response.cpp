#include "services/serverlink/api_response.h"

#include <stdexcept>

#include "common/json.h"

namespace varnok::services {

Json ApiResponse::json() const {
    // The parser's own error would quote the body, and with it perhaps a token.
    std::optional<Json> body = parse_json(text);
    if (!body) throw std::runtime_error("the answer is not JSON");
    return std::move(*body);
}

Json ApiResponse::object() const {
    std::optional<Json> body = parse_json(text);
    return body && body->is_object() ? std::move(*body) : Json::object();
}

FakeResponse::FakeResponse(const Json& message) : ApiResponse{0, dump_json({{"error", message}})} {}

}  // namespace varnok::services
