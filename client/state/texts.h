#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

/// The interface texts of one language, each named as its key in the language file.
struct Texts {
    /// The title of a title level; the nearest one for a level that has none.
    const std::string& title_name(std::int64_t title_level) const;

    /// The name of a suit symbol or joker code; empty when it has none.
    std::string suit_name(std::string_view code) const;

    std::vector<std::string> player_level_titles;  ///< Never empty.
    std::map<std::string, std::string, std::less<>> suit_names;

    std::string window_title;
    std::string player_host_text;
    std::string player_name_text;
    std::string player_partner_text_1;
    std::string player_partner_text_2;
    std::string baguo_message;
    std::string assign_message;
    std::string play_message_0;
    std::string play_message_1;
    std::string play_message_2;
    std::string play_message_3;
    std::string play_message_4;
    std::string play_message_5;
    std::string play_message_6;
    std::string flush_message_1;
    std::string flush_message_2;
    std::string flush_message_3;
    std::string flush_message_S;
    std::string protect_host_message_s;
    std::string protect_host_message_f;
    std::string no_call_message;
    std::string wait_anti_call_message;
    std::string ask_anti_call_message;
    std::string wait_assign_bottom_message;
    std::string no_anti_call_message;
    std::string reveal_called_card_message;
    std::string partner_revealed_message;
    std::string show_trick_history_message;
    std::string complete_trick_history_message;
    std::string history_button_text;
    std::string auto_button_text;
    std::string manual_button_text;
    std::string login_button_text;
    std::string logout_button_text;

    // The table's fixed captions, which only an initialising load sets.
    std::string call_label_text;
    std::string trump_label_text;
    std::string score_label_text;
    std::string help_label_text;
    std::string new_button_text;
    std::string save_button_text;
    std::string load_button_text;
    std::string settings_button_text;
    std::string dashboard_button_text;
    std::string language_button_text;
    std::string reselect_button_text;
    std::string assign_button_text;
    std::string play_button_text;
};

/// Loads `texts` from a language file. Throws, and changes nothing, when the file is unreadable or lacks a
/// text.
void load_texts(Texts& texts, const std::filesystem::path& file, bool is_initialization);

}  // namespace varnok
