#pragma once

#include <random>

namespace varnok::rules {

/// The source of all chance in the rules. The caller owns and seeds it, so any deal can be repeated.
using Random = std::mt19937_64;

}  // namespace varnok::rules
