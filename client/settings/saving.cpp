/*
 * Carries the player's choices into the running settings and the saved record. `settings` holds
 * the values in force and `settings.params` the record that goes to disk; `store` copies the first
 * into the second just before saving. The sound changes come earlier, so the record gets what
 * really took effect, such as the old music file when the new one would not load.
 */
#include "client/settings/saving.h"

#include "client/settings/theme_switch.h"
#include "client/state/profile_sync.h"
#include "client/table/game_screen.h"
#include "common/log.h"

namespace varnok {
namespace {

constexpr Bilingual SAVE_FAILED{"The settings could not be saved.", "无法保存设置。"};
constexpr Bilingual MUSIC_FAILED{"That music file cannot be played. The music stays as it was.",
                                 "无法播放该音乐文件，背景音乐保持不变。"};

/// Turning the effects on plays one, so that the player hears what they chose.
void switch_sound_effects(Context& context, bool is_on) {
    // `exchange` stores the new value and yields the old one. When they are equal nothing more
    // happens, so an Apply that leaves this switch alone does not play the effect again.
    if (std::exchange(context.settings.sound_effect_on, is_on) == is_on) return;
    if (is_on) {
        context.sounds.play(Effect::deal);
    } else {
        context.sounds.stop(Effect::deal);
    }
}

void switch_music(Context& context, bool is_on) {
    context.settings.music_on = is_on;
    context.sounds.set_music_playing(is_on);
}

void change_music(GameScreen& table, const std::filesystem::path& file) {
    Context& context = table.context;
    // Choosing the file already in force skips the load. If a different file fails to load, the
    // return comes before either copy of the path is touched.
    if (file != context.settings.music_file && !context.sounds.load_music(file)) {
        APP_LOG(warn, "Cannot play the music file {}", file.string());
        table.show_message(MUSIC_FAILED(context.language()));
        return;
    }
    context.settings.music_file = context.settings.params.music_file = file;
}

void reset_music(Context& context) {
    const std::filesystem::path file = context.resources.default_music_file();
    context.settings.music_file = context.settings.params.music_file = file;
    // The default path is recorded even without audio output; only the loading needs a driver.
    if (!context.device.NO_AUDIO_DRIVER) context.sounds.load_music(file);
}

void reset_avatars(GameScreen& table) {
    table.context.settings.params.avatar_files = avatar_files_default();
    for (rules::Seat seat = 0; seat < rules::SEAT_COUNT; ++seat) table.update_avatar(seat);
}

/// Saves the values in force with this nickname, and shows it.
void store(GameScreen& table, const std::string& nickname) {
    Settings& settings = table.context.settings;
    Params& params = settings.params;
    // The language, theme and switches are copied from the values in force. The avatars and the
    // music file are not, since the functions that change them write to the record directly.
    params.language = settings.language;
    params.background_theme = settings.background_theme;
    params.music_on = settings.music_on;
    params.sound_effect_on = settings.sound_effect_on;
    params.nickname = nickname;
    save_settings(table);
    table.player_name_label[0]->set_text(params.nickname);
}

}  // namespace

void apply_settings(GameScreen& table, const Choices& choices) {
    Context& context = table.context;
    if (!context.device.NO_AUDIO_DRIVER) {
        switch_sound_effects(context, choices.sound_effect_on);
        // The file is changed before the music is switched on or off, so the switch acts on the
        // file just chosen.
        if (choices.selected_music) change_music(table, *choices.selected_music);
        switch_music(context, choices.music_on);
    }
    // An emptied name field keeps the saved nickname; Default has no such rule.
    store(table, choices.nickname.empty() ? context.settings.params.nickname : choices.nickname);

    if (!context.account.IS_LOGGED_IN) return;
    // The profile is built from the record after `store`, not from `choices`, so an emptied name
    // field sends the nickname that was kept.
    const Settings& settings = context.settings;
    send_profile_settings(context, {.language = settings.preferred_language(),
                                    .avatar = settings.params.avatar_files[0],
                                    .nickname = settings.params.nickname});
}

void default_settings(GameScreen& table, const std::string& nickname) {
    // This sets the theme in force, and the `store` at the end copies it into the record; saving
    // any earlier would write the old theme.
    on_theme_selected(table, DEFAULT_THEME);
    reset_avatars(table);
    switch_sound_effects(table.context, false);
    switch_music(table.context, false);
    reset_music(table.context);
    store(table, nickname);
}

void save_settings(GameScreen& table) {
    const Context& context = table.context;
    // A failed write is only reported. The new values stay in force and in the record, so a later
    // save can still write them.
    if (!save_params(context.files, context.settings.params)) {
        table.show_message(SAVE_FAILED(context.language()));
    }
}

}  // namespace varnok
