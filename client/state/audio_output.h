#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace varnok {

enum class Repeat { once, loop };

/// One loaded sound. Destroying it stops and releases it.
class Sound {
public:
    virtual ~Sound() = default;

    /// From the beginning, also when it is playing.
    virtual void play(Repeat repeat) = 0;
    virtual void stop() = 0;
    /// From 0 to 1; a new sound has 1.
    virtual void set_volume(double volume) = 0;
};

/// Loads sounds, which must not outlive it. A file that cannot be played gives none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Decoded at once, so that it starts without delay.
    virtual std::unique_ptr<Sound> load_effect(const std::filesystem::path& file) = 0;
    /// Decoded while it plays. Only one plays at a time.
    virtual std::unique_ptr<Sound> load_music(const std::filesystem::path& file) = 0;
};

/// The sound card. It is not opened until the first sound is loaded.
std::unique_ptr<AudioOutput> make_sdl_audio_output();

/// The names of the drivers that it could play through.
std::vector<std::string> audio_providers();

}  // namespace varnok
