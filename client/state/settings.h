#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "client/state/resources.h"
#include "client/state/themes.h"
#include "common/json.h"
#include "common/language.h"
#include "platform/savefiles/save_files.h"

namespace varnok {

/// By seat: a file name in the avatar folder. The player's own may be a web address instead (see avatars.h).
using AvatarFiles = std::array<std::string, 4>;

AvatarFiles avatar_files_default();

/// The record of the settings file.
struct Params {
    bool first_time_run = true;
    Language language = Language::ENG;
    std::string background_theme{DEFAULT_THEME};
    AvatarFiles avatar_files = avatar_files_default();
    std::string nickname = "Player";
    std::filesystem::path music_file;
    bool music_on = false;
    bool sound_effect_on = true;
    Json other_keys = Json::object();  ///< Whatever else the file held; saved back unchanged.

    bool operator==(const Params&) const = default;
};

Params params_default(const Resources& resources);

/// The record, and the values in force. The two differ while a theme is previewed, and after a sign-out,
/// which resets only the record.
struct Settings {
    /// Puts the record's values into force.
    explicit Settings(Params params);

    /// The code of `language` on the server: "en" or "zh-hans".
    std::string preferred_language() const { return std::string(language_code(language)); }

    Params params;
    bool IS_FIRST_TIME_RUN;  ///< Stays true for the whole of the first run.
    Language language;       ///< Changed by `set_gui_language`, which keeps the texts in step.
    std::string background_theme;
    std::filesystem::path music_file;
    bool music_on;
    bool sound_effect_on;
};

/// Reads the settings file, taking the default for each value that is missing or unusable.
/// Without a file, the defaults are saved at once.
Settings load_settings(const platform::SaveFiles& files, const Resources& resources);

/// Writes the whole record. False, and logged, when that fails.
bool save_params(const platform::SaveFiles& files, const Params& params);

}  // namespace varnok
