/*
 * Stands in for the audio output by writing each call into a shared `AudioLog`, which must outlive
 * the sounds.
 */
#include "tests/support/client/fake_audio.h"

#include "common/files.h"

namespace varnok::test {
namespace {

class FakeSound final : public Sound {
public:
    FakeSound(AudioLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    // A sound that is destroyed while it loops no longer counts as looping.
    ~FakeSound() override { log_.looping.erase(name_); }

    void play(Repeat repeat) override { record(repeat == Repeat::loop ? "loop" : "play"); }
    void stop() override { record("stop"); }
    void set_volume(double volume) override { log_.volumes[name_] = volume; }

private:
    void record(const std::string& action) {
        log_.events.push_back(action + ' ' + name_);
        // Every action ends an earlier loop, so "play" after "loop" leaves the name out of
        // `looping`.
        log_.looping.erase(name_);
        if (action == "loop") log_.looping.insert(name_);
    }

    AudioLog& log_;
    std::string name_;
};

}  // namespace

std::unique_ptr<Sound> FakeAudio::load_effect(const std::filesystem::path& file) {
    const std::string bytes = read_file(file).value_or("");
    // An unreadable file counts as empty, and so gives null too.
    if (!bytes.starts_with("OggS") && !bytes.starts_with("RIFF") && !bytes.starts_with("ID3")) return nullptr;
    return std::make_unique<FakeSound>(log_, file.stem());
}

}  // namespace varnok::test
