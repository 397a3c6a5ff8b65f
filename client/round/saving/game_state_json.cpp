/*
 * Turns a game state into JSON and back through one shared list of members. Writing hands each
 * member to the `Writer` overload for its type, and nested values recurse down to numbers, text
 * and flags. Reading fills a default-constructed state through the matching `Reader` overloads,
 * which report a bad value by throwing. `read_game_state` turns such a throw into an empty result
 * and then checks the members against each other, so a caller gets a whole playable state or none.
 */
#include <stdexcept>

#include "client/round/saving/game_state.h"
#include "common/json.h"

namespace varnok {
namespace {

using namespace rules;

/// Calls `visit(key, member)` for each member of the record, in the order of the file.
void visit_members(auto& state, auto visit) {
    // The keys are the stored format: after a rename, an old record would read as lacking the
    // member and take its default. A new member needs only a line here, provided `Writer` and
    // `Reader` have an overload for its type.
    visit("game_state_id", state.game_state_id);
    visit("is_called", state.is_called);
    visit("called_suit", state.called_suit);
    visit("host_player", state.host_player);
    visit("is_anti_called", state.is_anti_called);
    visit("anti_called_trump", state.anti_called_trump);
    visit("bottom_cards", state.bottom_cards);
    visit("trump_rank", state.trump_rank);
    visit("trump_suit", state.trump_suit);
    visit("saved_scores", state.saved_scores);
    visit("saved_hands", state.saved_hands);
    visit("saved_partners", state.saved_partners);
    visit("saved_teams", state.saved_teams);
    visit("saved_trick_winner", state.saved_trick_winner);
    visit("trick_history", state.trick_history);
    visit("is_partner_revealed", state.is_partner_revealed);
    visit("suit_empty_players", state.suit_empty_players);
}

/// A card is ["7", "♠"], a play [seat, cards], the teams [defence, attack].
struct Writer {
    static Json write(bool flag) { return flag; }
    static Json write(int number) { return number; }
    static Json write(const std::string& text) { return text; }
    static Json write(Rank rank) { return to_string(rank); }
    static Json write(Suit suit) { return to_string(suit); }
    static Json write(Card card) { return write_pair(card.rank, card.suit); }
    static Json write(const Play& play) { return write_pair(play.seat, play.cards); }
    static Json write(const Teams& teams) { return write_pair(teams.defense_team, teams.attack_team); }

    static Json write(const VoidTable& table) {
        Json object;
        for (const Suit suit : SUITS) object[std::string(to_string(suit))] = table[suit];
        return object;
    }

    template <typename Value>
    static Json write(const std::optional<Value>& value) {
        // An empty optional becomes null, which `read_member` skips, so it comes back empty.
        return value ? write(*value) : Json();
    }

    // A `std::string` is a range too, but its own non-template overload above is preferred.
    static Json write(const std::ranges::range auto& values) {
        // Starts as an array because a default `Json` is null: an empty hand inside a list would
        // otherwise be written as null, which the vector reader rejects.
        Json list = Json::array();
        for (const auto& value : values) list.push_back(write(value));
        return list;
    }

    static Json write_pair(const auto& one, const auto& other) {
        return Json::array({write(one), write(other)});
    }
};

/// The reverse of `Writer`. It throws on the first value of a wrong type or range.
struct Reader {
    static void read(const Json& json, bool& flag) { json.get_to(flag); }
    static void read(const Json& json, std::string& text) { json.get_to(text); }
    static void read(const Json& json, Seat& seat) { seat = number_up_to(SEAT_COUNT - 1, json); }
    // `value()` throws on text that does not parse, which rejects the record like any other bad
    // value.
    static void read(const Json& json, Rank& rank) { rank = parse_rank(json.get<std::string>()).value(); }
    static void read(const Json& json, Suit& suit) { suit = parse_suit(json.get<std::string>()).value(); }
    static void read(const Json& json, Card& card) { read_pair(json, card.rank, card.suit); }
    static void read(const Json& json, Play& play) { read_pair(json, play.seat, play.cards); }
    static void read(const Json& json, Teams& teams) {
        read_pair(json, teams.defense_team, teams.attack_team);
    }

    static void read(const Json& json, VoidTable& table) {
        require(json.is_object());
        for (const Suit suit : SUITS) read_member(json, to_string(suit), table[suit]);
    }

    // Preferred to the array template below because it is not a template. It gives scores their
    // own limit: 200 passes, 201 throws.
    static void read(const Json& json, std::array<int, SEAT_COUNT>& scores) {
        require(json.is_array() && json.size() == SEAT_COUNT);
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat) scores[seat] = number_up_to(DECK_POINTS, json[seat]);
    }

    template <typename Value>
    static void read(const Json& json, std::array<Value, SEAT_COUNT>& by_seat) {
        // Has to come before the loop, since indexing a const JSON array past its end is
        // undefined.
        require(json.is_array() && json.size() == SEAT_COUNT);
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat) read(json[seat], by_seat[seat]);
    }

    template <typename Value>
    static void read(const Json& json, std::vector<Value>& values) {
        require(json.is_array());
        // Appends, so `values` must come in empty, as it does in a fresh state.
        for (const Json& element : json) read(element, values.emplace_back());
    }

    template <typename Value>
    static void read(const Json& json, std::optional<Value>& value) {
        read(json, value.emplace());
    }

    /// A missing or null member leaves `value` as it is.
    static void read_member(const Json& object, std::string_view key, auto& value) {
        // Null is skipped for named members only. As an element of a list or pair it goes straight
        // to that element's reader, which throws.
        if (const Json& member = field(object, key); !member.is_null()) read(member, value);
    }

    static void read_pair(const Json& json, auto& one, auto& other) {
        require(json.is_array() && json.size() == 2);
        read(json[0], one);
        read(json[1], other);
    }

    static int number_up_to(int most, const Json& json) {
        // A negative number wraps when read as unsigned: -1 becomes 2^64 - 1 and fails the test.
        // Comparing in 64 bits also keeps a large value from being cut down to one that fits, such
        // as 2^32 + 1 to seat 1. `most` must not be negative.
        require(json.is_number_integer() && json.get<std::uint64_t>() <= static_cast<std::uint64_t>(most));
        return json.get<int>();
    }

    static void require(bool condition) {
        if (!condition) throw std::invalid_argument("not a saved game");
    }
};

}  // namespace

Json to_record(const GameState& state) {
    Json record;
    visit_members(state, [&](const char* key, const auto& member) { record[key] = Writer::write(member); });
    return record;
}

std::optional<GameState> read_game_state(const Json& record) {
    GameState state;
    try {
        visit_members(state,
                      [&](const char* key, auto& member) { Reader::read_member(record, key, member); });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Has to follow the reading, which confines seats to 0 to 3 as `is_playable` requires.
    if (!is_playable(state)) return std::nullopt;
    return state;
}

}  // namespace varnok
