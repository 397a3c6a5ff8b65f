#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

enum class Language { ENG, CHN };

/// The name in the settings: "ENG" or "CHN".
constexpr std::string_view language_name(Language language) {
    return language == Language::CHN ? "CHN" : "ENG";
}

constexpr std::optional<Language> language_from_name(std::string_view name) {
    if (name == "ENG") return Language::ENG;
    if (name == "CHN") return Language::CHN;
    return std::nullopt;
}

/// The code that the server uses: "en" or "zh-hans".
constexpr std::string_view language_code(Language language) {
    return language == Language::CHN ? "zh-hans" : "en";
}

/// A text in both languages: `constexpr Bilingual CLOSE{"Close", "关闭"};`, read as `CLOSE(language)`.
struct Bilingual {
    std::string_view eng;
    std::string_view chn;

    std::string operator()(Language language) const {
        return std::string(language == Language::CHN ? chn : eng);
    }
};

}  // namespace varnok
