#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnok::services::http {

/// An answer's body made fit for the log. A server may echo what it was sent, or hand out tokens
/// along with a refusal, so `secrets`, JWTs and the token members of a JSON body become "***".
std::string redact(std::string_view body, const std::vector<std::string>& secrets = {});

}  // namespace varnok::services::http
