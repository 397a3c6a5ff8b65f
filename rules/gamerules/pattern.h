#pragma once

#include <string_view>
#include <vector>

#include "rules/gamerules/trump.h"

namespace varnok::rules {

/// Two or three pairs of one suit group whose strengths fall by exactly 1: one card for each pair,
/// strongest first.
using Tractor = Cards;
using Tractors = std::vector<Tractor>;

/// What a set of cards amounts to. A flush is several units (singles, pairs, tractors) of one suit
/// group played at once; its kind names the units that it holds.
enum class PatternKind : std::uint8_t {
    invalid,  ///< No cards.
    single,
    junk,   ///< Cards of more than one suit group.
    pairs,  ///< Exactly one pair.
    tractor,
    flush_singles_only,
    flush_singles_pairs,
    flush_singles_tractors,
    flush_singles_pairs_tractors,
    flush_pairs_only,
    flush_tractors_only,
    flush_pairs_tractors,
};

constexpr bool is_flush(PatternKind kind) {
    return kind >= PatternKind::flush_singles_only;
}

/// The enumerator's name.
std::string_view to_string(PatternKind kind);

struct PairsTractors {
    Cards pairs;        ///< Every pair, also those inside a tractor.
    Tractors tractors;  ///< No pair is in two of them.
};

/// One card for each pair, in the order of `card_sort_key`.
Cards get_pairs(CardSpan cards, Trump trump);

/// As `get_pairs`, with each card twice in a row.
Cards get_pairs_duplicated(CardSpan cards, Trump trump);

/// Tractors are cut from the strongest pair down: a run of four pairs is a tractor of three and a pair.
PairsTractors get_pairs_tractors(CardSpan cards, Trump trump);

/// Whether the cards are all of one suit group.
bool is_one_group(CardSpan cards, Trump trump);

PatternKind detect_pattern(CardSpan cards, Trump trump);

/// Any cards of one suit group may be led; whether a flush stands is up to `is_valid_flush_lead`.
bool is_valid_lead(CardSpan cards, Trump trump);

}  // namespace varnok::rules
