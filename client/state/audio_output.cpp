/*
 * Plays effects and music through SDL_mixer. The device is opened by the first load, not by the
 * constructor, and only one attempt is made: after a failure the loads return null. An effect gets
 * a mixer channel of its own, while music uses the mixer's single music stream. Sounds have to be
 * destroyed before the output that loaded them, because their deleters call into the mixer.
 */
#include "client/state/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "common/log.h"

namespace varnok {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int FOREVER = -1;

int mixer_volume(double volume) {
    // `MIX_MAX_VOLUME` is 128, so 0.5 becomes 64, and 0.3 becomes 38 after rounding 38.4. Nothing
    // is clamped: the caller keeps to the range from 0 to 1.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// SDL gives every thread an error buffer, but frees it only for the threads that it has started itself.
struct ThreadStorageCleanup {
    ~ThreadStorageCleanup() { SDL_TLSCleanup(); }
};

/// Has a channel to itself, so that it never cuts another effect short.
class SdlEffect final : public Sound {
public:
    SdlEffect(Mix_Chunk* chunk, int channel) : chunk_(chunk, Mix_FreeChunk), channel_(channel) {}

    void play(Repeat repeat) override {
        // For a channel the last argument counts extra repetitions, so 0 plays the effect once.
        // Playing it again while it sounds restarts it, as it has only this channel.
        Mix_PlayChannel(channel_, chunk_.get(), repeat == Repeat::loop ? FOREVER : 0);
    }
    void stop() override { Mix_HaltChannel(channel_); }
    void set_volume(double volume) override { Mix_VolumeChunk(chunk_.get(), mixer_volume(volume)); }

private:
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
    int channel_;
};

class SdlMusic final : public Sound {
public:
    explicit SdlMusic(Mix_Music* music) : music_(music, Mix_FreeMusic) {}

    void play(Repeat repeat) override {
        // The mixer has one volume for music, not one for each piece. It is therefore kept here
        // and set at each start, and a change made while the music plays is heard from the next
        // `play`.
        Mix_VolumeMusic(volume_);
        Mix_PlayMusic(music_.get(), repeat == Repeat::loop ? FOREVER : 1);
    }
    void stop() override { Mix_HaltMusic(); }
    void set_volume(double volume) override { volume_ = mixer_volume(volume); }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_;
    int volume_ = MIX_MAX_VOLUME;
};

class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override {
        // If the device was never opened, there is nothing to close.
        if (!is_open_) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::unique_ptr<Sound> load_effect(const std::filesystem::path& file) override {
        // Declared first so that it is destroyed last, after the loading and any error message in
        // `open` have used this thread's buffer.
        const ThreadStorageCleanup cleanup;
        Mix_Chunk* chunk = open() ? Mix_LoadWAV(file.c_str()) : nullptr;
        if (!chunk) return nullptr;
        // The channel must exist before its index is handed out: the third effect raises the
        // number to 3 and gets channel 2. A failed load returns earlier and uses up none.
        Mix_AllocateChannels(channels_ + 1);
        return std::make_unique<SdlEffect>(chunk, channels_++);
    }

    std::unique_ptr<Sound> load_music(const std::filesystem::path& file) override {
        const ThreadStorageCleanup cleanup;
        Mix_Music* music = open() ? Mix_LoadMUS(file.c_str()) : nullptr;
        return music ? std::make_unique<SdlMusic>(music) : nullptr;
    }

private:
    bool open() {
        // The first result stands for the whole life of this object, so a missing device is logged
        // once and not for each sound.
        if (std::exchange(has_tried_, true)) return is_open_;
        // Otherwise SDL takes over SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        is_open_ = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_FRAMES) == 0;
        if (!is_open_) APP_LOG(warn, "Cannot open the audio output: {}", Mix_GetError());
        return is_open_;
    }

    bool has_tried_ = false;
    bool is_open_ = false;
    int channels_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> make_sdl_audio_output() {
    return std::make_unique<SdlAudioOutput>();
}

std::vector<std::string> audio_providers() {
    std::vector<std::string> names;
    // SDL knows its built-in drivers before it is initialised, so this needs no open device.
    for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index)
        names.emplace_back(SDL_GetAudioDriver(index));
    return names;
}

}  // namespace varnok
