#pragma once

#include <optional>

#include "rules/gamerules/flush_lead.h"
#include "rules/gamerules/trick.h"
#include "rules/gamerules/trump.h"

namespace varnok {

/// Why a selection may not be played.
enum class PlayRefusal {
    nothing_selected,
    invalid_lead,
    wrong_count,
    pairs_not_kept,
    suit_not_followed,
};

struct PlayVerdict {
    std::optional<PlayRefusal> refusal{};
    /// For a flush lead, which is never refused: whether it stands, and the cards that are led.
    std::optional<rules::FlushVerdict> flush{};
};

/// Judges `selected`, taken from the hand of `seat`, as the next play of `trick`.
PlayVerdict check_play(rules::CardSpan selected, rules::Seat seat, const rules::Hands& hands,
                       const rules::Trick& trick, rules::Trump trump);

/// Nothing when `selected`, taken from `hand`, is a legal answer to the lead. Some selection always is.
std::optional<PlayRefusal> check_follow(rules::CardSpan selected, rules::CardSpan hand,
                                        rules::Seat lead_player, rules::CardSpan lead_cards,
                                        rules::Trump trump);

/// `follow` cut to the length of the lead, or filled up to it from `hand`, the led suit group first.
rules::Cards fit_follow(rules::Cards follow, rules::Cards hand, rules::CardSpan lead_cards,
                        rules::Trump trump);

}  // namespace varnok
