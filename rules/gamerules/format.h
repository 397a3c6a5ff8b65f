/*
 * Teaches fmt to print the rules' types, so that log calls can pass them as plain arguments. The
 * formatters build on each other: a play prints its cards through the card formatter, and a card
 * prints its rank and suit through the enum formatter. They share one base that accepts no format
 * options. Flags and optional suits go through two helper functions instead, which return text.
 */
#pragma once

// How the rules' values print with fmt, and so in the log:
//
//     a card         ('K', '♥')
//     any list       [('K', '♥'), ('10', '♦')]    [0, 2]
//     a play         (2, [('K', '♥')])
//     a suit table   {'♠': [], '♥': [], '♣': [0, 1, 3], '♦': []}
//     an enum        its `to_string`

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <string_view>
#include <type_traits>

#include "rules/gamerules/flush_lead.h"
#include "rules/gamerules/legal_follow.h"
#include "rules/gamerules/pattern.h"
#include "rules/gamerules/player.h"
#include "rules/gamerules/trick.h"

namespace varnok::rules {

constexpr std::string_view flag_text(bool flag) {
    return flag ? "True" : "False";
}

/// The suit's text, or "None".
inline std::string_view suit_text(std::optional<Suit> suit) {
    return suit ? to_string(*suit) : "None";
}

// An enum prints only once it is listed here and has a `to_string` in its own namespace, where
// argument-dependent lookup finds it.
template <class Enum>
concept NamedEnum =
    std::is_same_v<Enum, Rank> || std::is_same_v<Enum, Suit> || std::is_same_v<Enum, SuitGroup> ||
    std::is_same_v<Enum, PatternKind> || std::is_same_v<Enum, FlushStatus> || std::is_same_v<Enum, SuitMatch>;

/// The base of a formatter that takes no options.
struct PlainFormatter {
    // Consumes nothing, so fmt must find the closing brace at once: `{}` works, while a spec such
    // as `{:>5}` is an error.
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
};

}  // namespace varnok::rules

template <varnok::rules::NamedEnum Enum>
struct fmt::formatter<Enum> : varnok::rules::PlainFormatter {
    auto format(Enum value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", to_string(value));
    }
};

template <>
struct fmt::formatter<varnok::rules::Card> : varnok::rules::PlainFormatter {
    auto format(varnok::rules::Card card, format_context& context) const {
        return fmt::format_to(context.out(), "('{}', '{}')", card.rank, card.suit);
    }
};

template <>
struct fmt::formatter<varnok::rules::Play> : varnok::rules::PlainFormatter {
    auto format(const varnok::rules::Play& play, format_context& context) const {
        return fmt::format_to(context.out(), "({}, {})", play.seat, play.cards);
    }
};

template <class Value, std::size_t N>
struct fmt::formatter<varnok::rules::BySuit<Value, N>> : varnok::rules::PlainFormatter {
    auto format(const varnok::rules::BySuit<Value, N>& table, format_context& context) const {
        auto out = context.out();
        for (std::size_t i = 0; i < N; ++i) {
            // The opening brace is an argument and needs no doubling, unlike the closing one
            // below, which stands in the format string itself. Entry i belongs to
            // `CALLING_SUITS[i]`, so `N` must not exceed the size of that list.
            out = fmt::format_to(out, "{}'{}': {}", i == 0 ? "{" : ", ", varnok::rules::CALLING_SUITS[i],
                                 table.values[i]);
        }
        return fmt::format_to(out, "}}");
    }
};
