/*
 * Reads and writes the settings file and builds the `Settings` that the program runs on. Loading
 * goes from JSON through `from_record` to `Params`, whose values the constructor then copies into
 * force; saving turns the record alone back into JSON. Values in force that were never copied into
 * `params` are thus not saved. Keys unknown to this code travel along in `other_keys`, so a load
 * followed by a save keeps them.
 */
#include "client/state/settings.h"

#include "common/log.h"
#include "platform/resfinder/paths.h"

namespace varnok {
namespace {

Json to_record(const Params& params) {
    Json record{
        {"first_time_run", params.first_time_run},
        {"language", language_name(params.language)},
        {"background_theme", params.background_theme},
        {"avatar_files", params.avatar_files},
        {"nickname", params.nickname},
        {"music_file", params.music_file.string()},
        {"music_on", params.music_on},
        {"sound_effect_on", params.sound_effect_on},
    };
    // `update` overwrites equal keys, so `other_keys` must not hold any of the names above;
    // `from_record` sees to that.
    record.update(params.other_keys);
    return record;
}

std::string non_empty_text_or(const Json& value, const std::string& fallback) {
    return value.is_string() && is_truthy(value) ? value.get<std::string>() : fallback;
}

AvatarFiles read_avatar_files(const Json& list) {
    // Starting from the defaults handles lists of any length: with two names, seats 2 and 3 keep
    // their default pictures, and entries past the fourth are ignored. An unusable entry affects
    // its own seat only.
    AvatarFiles files = avatar_files_default();
    if (!list.is_array()) return files;
    for (std::size_t seat = 0; seat < std::min(files.size(), list.size()); ++seat)
        files[seat] = non_empty_text_or(list[seat], files[seat]);
    return files;
}

Params from_record(const Json& record, const Params& defaults) {
    if (!record.is_object()) return defaults;
    Params params{
        .first_time_run = bool_field(record, "first_time_run").value_or(defaults.first_time_run),
        .language = language_from_name(to_text(field(record, "language"))).value_or(defaults.language),
        .background_theme = non_empty_text_or(field(record, "background_theme"), defaults.background_theme),
        .avatar_files = read_avatar_files(field(record, "avatar_files")),
        .nickname = text_field(record, "nickname").value_or(defaults.nickname),
        .music_file = non_empty_text_or(field(record, "music_file"), defaults.music_file),
        .music_on = bool_field(record, "music_on").value_or(defaults.music_on),
        .sound_effect_on = bool_field(record, "sound_effect_on").value_or(defaults.sound_effect_on),
    };
    // The keys that `to_record` writes define what counts as known, so a setting added there is
    // excluded from `other_keys` without a second list.
    const Json known = to_record(defaults);
    for (const auto& [key, value] : record.items())
        if (!known.contains(key)) params.other_keys[key] = value;
    return params;
}

}  // namespace

AvatarFiles avatar_files_default() {
    return {"avatar_47.png", "avatar_22.png", "avatar_48.png", "avatar_26.png"};
}

Params params_default(const Resources& resources) {
    return {.music_file = resources.default_music_file()};
}

// The later initialisers read the member `params`, not the moved-from argument. This relies on
// `params` being declared first in the class, as members are initialised in declaration order.
Settings::Settings(Params record)
    : params(std::move(record)),
      IS_FIRST_TIME_RUN(params.first_time_run),
      language(params.language),
      background_theme(params.background_theme),
      music_file(params.music_file),
      music_on(params.music_on),
      sound_effect_on(params.sound_effect_on) {}

Settings load_settings(const platform::SaveFiles& files, const Resources& resources) {
    const Params defaults = params_default(resources);
    if (!platform::path_exists(files.params_path())) {
        APP_LOG(info, "No saved params found. Using default params.");
        save_params(files, defaults);
        return Settings(defaults);
    }
    APP_LOG(info, "Loading params from file: {}", files.params_path().string());
    return Settings(from_record(files.load_params(), defaults));
}

// The conversion to JSON happens inside the function's try block as well, so its exceptions also
// end in the log and a false result.
bool save_params(const platform::SaveFiles& files, const Params& params) try {
    files.save_params(to_record(params));
    return true;
} catch (const std::exception& error) {
    APP_LOG(err, "Failed to save params: {}", error.what());
    return false;
}

}  // namespace varnok
