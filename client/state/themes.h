#pragma once

#include <array>
#include <string_view>

#include "widgets/scene/color.h"

namespace varnok {

struct Theme {
    std::string_view name;
    ui::Color background_color;   ///< Of the window and the popups.
    ui::Color window_text_color;  ///< Of text on that background.
    ui::Color button_color;
    ui::Color bn_text_color;  ///< Of text on a button.

    /// Of a caption on the window's background: the buttons' text colour, where that can be read there.
    constexpr ui::Color caption_color() const {
        return bn_text_color.stands_out_on(background_color) ? bn_text_color : window_text_color;
    }

    bool operator==(const Theme&) const = default;
};

/// In the order in which the settings offer them.
inline constexpr std::array<Theme, 5> THEMES{{
    {"Morning", {0.85, 0.9, 0.85}, {0.1, 0.1, 0.1}, {0.3, 0.5, 0.3}, {0.9, 0.1, 0.1}},
    {"Noon", {0.85, 0.95, 1}, {0.1, 0.1, 0.1}, {0.3, 0.6, 0.7}, {0.9, 0.1, 0.1}},
    {"Afternoon", {0.55, 0.5, 0.45}, {0.9, 0.9, 0.9}, {0.45, 0.35, 0.25}, {0.9, 0.9, 0.9}},
    {"Evening", {0.9, 0.9, 1}, {0.1, 0.1, 0.1}, {0.2, 0.4, 0.7}, {0.9, 0.9, 0.1}},
    {"Night", {0.4, 0.4, 0.4}, {0.9, 0.9, 0.9}, {0.4, 0.4, 0.3}, {1, 1, 1}},
}};

constexpr std::string_view DEFAULT_THEME = "Afternoon";

/// Null when there is none of that name.
constexpr const Theme* find_theme(std::string_view name) {
    for (const Theme& theme : THEMES)
        if (theme.name == name) return &theme;
    return nullptr;
}

constexpr const Theme& theme_or_default(std::string_view name) {
    const Theme* theme = find_theme(name);
    return theme ? *theme : *find_theme(DEFAULT_THEME);
}

}  // namespace varnok
