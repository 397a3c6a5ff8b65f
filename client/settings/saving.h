#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// From the player's choices to the settings in force and on disk. What fails is told on the message line.
namespace varnok {

class GameScreen;

/// What the settings popup holds until Apply. The theme and the avatars are in force already.
struct Choices {
    std::string nickname;  ///< An empty one keeps the old.
    bool music_on = false;
    bool sound_effect_on = false;
    std::optional<std::filesystem::path> selected_music;
};

/// Puts the choices into force, saves the record and, when signed in, updates the profile. Music that cannot
/// be played leaves the old in place. Without audio output the switches and the music stay as they are.
void apply_settings(GameScreen& table, const Choices& choices);

/// Goes back to the built-in theme, avatars and music, with both switches off, and saves that. The language
/// stays, `nickname` is taken as by `apply_settings`, and the server is not told.
void default_settings(GameScreen& table, const std::string& nickname);

/// Writes the record as it stands.
void save_settings(GameScreen& table);

}  // namespace varnok
