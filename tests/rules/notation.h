/*
 * Translates between short strings and the card types, so that tests can state hands and results
 * as text. Parsing builds up in layers: a word becomes a card, words a list, bars split lists, and
 * lists become a trick with seats in order. text() goes the other way and is what most
 * expectations compare.
 */
#pragma once

// Cards are written as at the table, "A♥ 10♣ BJ", and the plays of a trick are separated by "|".

#include <sstream>
#include <string>
#include <string_view>

#include "rules/gamerules/pattern.h"
#include "rules/gamerules/trick.h"

namespace varnok::rules {

inline constexpr Trump SPADES{Suit::spades};
inline constexpr Trump HEARTS{Suit::hearts};
inline constexpr Trump JOKER_TRUMP{Suit::red_joker};
inline constexpr Trump NO_TRUMP{};

inline Card card(std::string_view word) {
    // Jokers are tried first, since they carry no suit symbol that could be cut off.
    if (const auto joker = parse_card(word, word)) return *joker;
    // The suit symbols have the same length in UTF-8, three bytes, so the spade measures them all:
    // "10♦" has 5 bytes and leaves 2 for the rank. A word that names no card throws at value()
    // instead of being dropped.
    const std::size_t rank_size = word.size() - to_string(Suit::spades).size();
    return parse_card(word.substr(0, rank_size), word.substr(rank_size)).value();
}

inline Cards cards(const std::string& words) {
    Cards result;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) result.push_back(card(word));
    return result;
}

inline std::vector<Cards> lists(const std::string& parts) {
    std::vector<Cards> result;
    std::istringstream stream(parts);
    // An empty part between two bars stays as an empty list, but nothing follows a closing bar,
    // and an empty string gives no lists.
    for (std::string part; std::getline(stream, part, '|');) result.push_back(cards(part));
    return result;
}

/// The trick that seat 0 led.
inline Trick trick(const std::string& plays) {
    Trick result;
    // The size is read before the push, so the plays get seats 0, 1, 2 and so on.
    for (const Cards& play : lists(plays)) result.push_back({static_cast<Seat>(result.size()), play});
    return result;
}

inline std::string text(CardSpan list) {
    std::string result;
    for (const Card each : list) {
        if (!result.empty()) result += ' ';
        result += to_string(each.rank);
        if (!is_joker(each)) result += to_string(each.suit);
    }
    return result;
}

inline std::string text(const std::vector<Cards>& parts) {
    std::string result;
    // The bar depends on the text so far, so empty parts at the front leave no trace.
    for (const Cards& part : parts) result += (result.empty() ? "" : " | ") + text(part);
    return result;
}

}  // namespace varnok::rules
