/*
 * Loads and plays the music and effects in two stages. `preload_sounds` fills a holding area under
 * the lock, and `load_sounds` moves it into the members that playback uses. Playback itself takes
 * no lock, so those members must stay with one thread. A file that is not found leaves a null
 * pointer, which the playing methods pass over.
 */
#include "client/state/sounds.h"

#include "common/log.h"

namespace varnok {
namespace {

constexpr double START_UP_MUSIC_VOLUME = 0.8;

/// In the order of `Effect`.
constexpr std::array EFFECT_NAMES{"deal",     "call",    "anti_call", "won",      "lost",
                                  "level_up", "tractor", "flush",     "play_card"};

std::optional<std::filesystem::path> locate(const Resources& resources, const std::filesystem::path& file) {
    if (auto found = resources.finder.find(file)) return *found;
    APP_LOG(warn, "Sound file not found: {}", file.string());
    return std::nullopt;
}

}  // namespace

// Settings and resources are kept by reference and must outlive this object. Later changes to the
// sound switches are therefore seen at once.
Sounds::Sounds(std::unique_ptr<AudioOutput> output, const Settings& settings, const Resources& resources)
    : output_(std::move(output)), settings_(settings), resources_(resources) {}

void Sounds::preload_sounds(const std::filesystem::path& music_file) {
    const std::scoped_lock lock(loading_);
    // A second call changes nothing until `load_sounds` has emptied the holding area.
    if (preloaded_) return;
    APP_LOG(info, "Start loading sounds in background thread.");
    auto& [music, effects] = preloaded_.emplace();
    music = open_music(locate(resources_, music_file).value_or(resources_.default_music_file()));
    static_assert(EFFECT_NAMES.size() == EFFECT_COUNT);
    for (std::size_t index = 0; index < EFFECT_COUNT; ++index)
        effects[index] = preload_sound((resources_.sound_path / EFFECT_NAMES[index]).concat(SOUND_FILE_EXT));
}

void Sounds::load_sounds() {
    // Must come before the lock: `preload_sounds` takes the same non-recursive mutex. If another
    // thread is still preloading, this call waits for it and then returns early.
    preload_sounds(settings_.music_file);
    const std::scoped_lock lock(loading_);
    auto [music, effects] = *std::exchange(preloaded_, std::nullopt);
    effects_ = std::move(effects);

    // The player may have chosen other music meanwhile.
    if (bg_music_ || !music) return;
    bg_music_ = std::move(music);
    if (!settings_.music_on) return;
    bg_music_->set_volume(START_UP_MUSIC_VOLUME);
    set_music_playing(true);
}

void Sounds::stop_sounds() {
    // Stopping first also resets the playing flag. Were it left true, music loaded later could not
    // be started, since `set_music_playing` ignores a request for the current state.
    set_music_playing(false);
    bg_music_.reset();
    for (std::unique_ptr<Sound>& effect : effects_) effect.reset();
}

void Sounds::play(Effect effect, Repeat repeat) {
    if (Sound* sound = find(effect); sound && settings_.sound_effect_on) sound->play(repeat);
}

// Unlike `play`, this ignores the effects switch, so an effect that is already sounding can be
// stopped after the switch is turned off.
void Sounds::stop(Effect effect) {
    if (Sound* sound = find(effect)) sound->stop();
}

bool Sounds::is_loaded(Effect effect) const {
    return find(effect) != nullptr;
}

bool Sounds::load_music(const std::filesystem::path& file) {
    const std::scoped_lock lock(loading_);
    // The new file is opened before the old music is touched, so a failure leaves playback as it
    // was.
    std::unique_ptr<Sound> music = open_music(file);
    if (!music) return false;
    set_music_playing(false);
    bg_music_ = std::move(music);
    return true;
}

void Sounds::set_music_playing(bool playing) {
    if (!bg_music_ || playing == is_music_playing_) return;
    is_music_playing_ = playing;
    if (playing) {
        bg_music_->play(Repeat::loop);
    } else {
        bg_music_->stop();
    }
}

std::unique_ptr<Sound> Sounds::open_music(const std::filesystem::path& file) {
    const auto found = locate(resources_, file);
    return found ? output_->load_music(*found) : nullptr;
}

std::unique_ptr<Sound> Sounds::preload_sound(const std::filesystem::path& file_path) {
    const auto found = locate(resources_, file_path);
    return found ? output_->load_effect(*found) : nullptr;
}

}  // namespace varnok
