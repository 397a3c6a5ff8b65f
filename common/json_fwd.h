#pragma once

#include <nlohmann/json_fwd.hpp>

namespace varnok {

/// Keeps its keys in the order of insertion, which is part of the wire format.
using Json = nlohmann::ordered_json;

}  // namespace varnok
