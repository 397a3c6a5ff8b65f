#pragma once

#include <functional>
#include <stop_token>

#include "rules/gamerules/card.h"

namespace varnok {

/// Where chance and the network enter a round. A source that is left empty is the real one.
struct RoundSources {
    /// The 108 cards in dealing order: one to each seat in turn, the last eight to the bottom.
    std::function<rules::Cards()> shuffled_deck{};
    /// The connectivity probe. It runs on a background thread.
    std::function<bool(std::stop_token)> is_connected{};
};

}  // namespace varnok
