#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include "client/state/audio_output.h"
#include "client/state/resources.h"
#include "client/state/settings.h"

namespace varnok {

/// Named as their files.
enum class Effect { deal, call, anti_call, won, lost, level_up, tractor, flush, play_card };

/// The background music and the nine effects. A sound that is not loaded is simply silent.
class Sounds {
public:
    Sounds(std::unique_ptr<AudioOutput> output, const Settings& settings, const Resources& resources);

    /// The slow part of loading, and the only call that is meant for another thread: opens the output and
    /// reads each sound by itself. The default music stands in for a file that has gone missing.
    void preload_sounds(const std::filesystem::path& music_file);
    /// Puts the sounds into use, preloading them if need be, and starts the music if it is switched on.
    void load_sounds();
    /// Stops and releases everything.
    void stop_sounds();

    /// Plays nothing while `Settings::sound_effect_on` is off.
    void play(Effect effect, Repeat repeat = Repeat::once);
    void stop(Effect effect);
    bool is_loaded(Effect effect) const;

    /// Replaces the music, which is then silent. False when `file` cannot be played: the old music goes on.
    bool load_music(const std::filesystem::path& file);
    /// Starts the music, looping, or stops it. Music that is playing already is not restarted.
    void set_music_playing(bool playing);
    bool is_music_playing() const { return is_music_playing_; }

private:
    static constexpr std::size_t EFFECT_COUNT = 9;
    using Effects = std::array<std::unique_ptr<Sound>, EFFECT_COUNT>;

    struct Preloaded {
        std::unique_ptr<Sound> music;
        Effects effects;
    };

    Sound* find(Effect effect) const { return effects_[static_cast<std::size_t>(effect)].get(); }
    std::unique_ptr<Sound> open_music(const std::filesystem::path& file);
    std::unique_ptr<Sound> preload_sound(const std::filesystem::path& file_path);

    std::mutex loading_;  ///< Guards the next two.
    std::unique_ptr<AudioOutput> output_;
    std::optional<Preloaded> preloaded_;

    const Settings& settings_;
    const Resources& resources_;
    std::unique_ptr<Sound> bg_music_;
    bool is_music_playing_ = false;
    Effects effects_;
};

}  // namespace varnok
