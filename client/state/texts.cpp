/*
 * Fills a `Texts` from a JSON language file and answers lookups of titles and suit names from it.
 * Two tables pair JSON keys with the members they fill; `load_texts` runs them over a copy and
 * moves that copy into place as its last step, so a failed load leaves the caller's texts as they
 * were.
 */
#include "client/state/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "common/files.h"
#include "common/json.h"

namespace varnok {
namespace {

struct TextKey {
    const char* name;
    std::string Texts::*text;
};

// Key and member come from one word, so renaming a member also renames the key that the language
// file must hold.
#define VARNOK_TEXT(name) TextKey(#name, &Texts::name)

// A new string member of `Texts` stays unfilled until this table or the next one lists it.
constexpr TextKey ALWAYS_LOADED[] = {
    VARNOK_TEXT(window_title),
    VARNOK_TEXT(player_host_text),
    VARNOK_TEXT(player_name_text),
    VARNOK_TEXT(player_partner_text_1),
    VARNOK_TEXT(player_partner_text_2),
    VARNOK_TEXT(baguo_message),
    VARNOK_TEXT(assign_message),
    VARNOK_TEXT(play_message_0),
    VARNOK_TEXT(play_message_1),
    VARNOK_TEXT(play_message_2),
    VARNOK_TEXT(play_message_3),
    VARNOK_TEXT(play_message_4),
    VARNOK_TEXT(play_message_5),
    VARNOK_TEXT(play_message_6),
    VARNOK_TEXT(flush_message_1),
    VARNOK_TEXT(flush_message_2),
    VARNOK_TEXT(flush_message_3),
    VARNOK_TEXT(flush_message_S),
    VARNOK_TEXT(protect_host_message_s),
    VARNOK_TEXT(protect_host_message_f),
    VARNOK_TEXT(no_call_message),
    VARNOK_TEXT(wait_anti_call_message),
    VARNOK_TEXT(ask_anti_call_message),
    VARNOK_TEXT(wait_assign_bottom_message),
    VARNOK_TEXT(no_anti_call_message),
    VARNOK_TEXT(reveal_called_card_message),
    VARNOK_TEXT(partner_revealed_message),
    VARNOK_TEXT(show_trick_history_message),
    VARNOK_TEXT(complete_trick_history_message),
    VARNOK_TEXT(history_button_text),
    VARNOK_TEXT(auto_button_text),
    VARNOK_TEXT(manual_button_text),
    VARNOK_TEXT(login_button_text),
    VARNOK_TEXT(logout_button_text),
};

// These keys are looked up for an initialising load alone, so a later load keeps the captions
// already in `texts`.
constexpr TextKey FIXED_CAPTIONS[] = {
    VARNOK_TEXT(call_label_text),      VARNOK_TEXT(trump_label_text),     VARNOK_TEXT(score_label_text),
    VARNOK_TEXT(help_label_text),      VARNOK_TEXT(new_button_text),      VARNOK_TEXT(save_button_text),
    VARNOK_TEXT(load_button_text),     VARNOK_TEXT(settings_button_text), VARNOK_TEXT(dashboard_button_text),
    VARNOK_TEXT(language_button_text), VARNOK_TEXT(reselect_button_text), VARNOK_TEXT(assign_button_text),
    VARNOK_TEXT(play_button_text),
};

#undef VARNOK_TEXT

void read_texts(Texts& texts, const Json& gui_elements, std::span<const TextKey> keys) {
    // A missing key, or a value that is not a string, throws here and so rejects the whole file.
    for (const TextKey& key : keys) gui_elements.at(key.name).get_to(texts.*key.text);
}

}  // namespace

// Out-of-range levels are clamped: with three titles, level 7 gives index 2 and level -1 gives
// index 0. The upper bound needs at least one title, which `load_texts` checks.
const std::string& Texts::title_name(std::int64_t title_level) const {
    return player_level_titles.at(
        std::clamp<std::int64_t>(title_level, 0, std::ssize(player_level_titles) - 1));
}

std::string Texts::suit_name(std::string_view code) const {
    // The map's transparent comparison lets it search by `string_view` without building a string.
    const auto found = suit_names.find(code);
    return found == suit_names.end() ? "" : found->second;
}

void load_texts(Texts& texts, const std::filesystem::path& file, bool is_initialization) try {
    const Json gui_elements = Json::parse(read_file(file).value_or(""));
    Texts loaded = texts;
    gui_elements.at("player_level_titles").get_to(loaded.player_level_titles);
    if (loaded.player_level_titles.empty()) throw std::runtime_error("no level titles");
    gui_elements.at("suit_names").get_to(loaded.suit_names);
    read_texts(loaded, gui_elements, ALWAYS_LOADED);
    if (is_initialization) read_texts(loaded, gui_elements, FIXED_CAPTIONS);
    texts = std::move(loaded);
} catch (const std::exception& error) {
    // This handler covers the whole function body: `file` is still in reach here, but the
    // half-filled copy is already gone.
    throw std::runtime_error(fmt::format("Unusable language file {}: {}", file.string(), error.what()));
}

}  // namespace varnok
