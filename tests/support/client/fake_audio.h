#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/state/audio_output.h"

namespace varnok::test {

/// What a `FakeAudio` was asked to do. A sound goes by the name of its file, without the extension.
struct AudioLog {
    std::vector<std::string> events;  ///< "play call", "loop deal", "stop deal".
    std::set<std::string> looping;
    std::map<std::string, double> volumes;  ///< Those that were set.
};

/// Loads any file that begins as an Ogg, WAV or MP3 file does, and makes no sound.
class FakeAudio final : public AudioOutput {
public:
    explicit FakeAudio(AudioLog& log) : log_(log) {}

    std::unique_ptr<Sound> load_effect(const std::filesystem::path& file) override;
    std::unique_ptr<Sound> load_music(const std::filesystem::path& file) override {
        return load_effect(file);
    }

private:
    AudioLog& log_;
};

}  // namespace varnok::test
