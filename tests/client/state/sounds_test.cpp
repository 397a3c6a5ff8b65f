#include <thread>

#include "common/files.h"
#include "tests/support/client/test_context.h"
#include "tests/support/main/sandbox.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array EFFECTS{Effect::deal,    Effect::call,  Effect::anti_call,
                             Effect::won,     Effect::lost,  Effect::level_up,
                             Effect::tractor, Effect::flush, Effect::play_card};

class SoundsTest : public test::ContextTest {
protected:
    Sounds& sounds = context.sounds;
};

TEST_F(SoundsTest, EachEffectPlaysItsFileWhileTheSwitchIsOn) {
    for (const Effect effect : EFFECTS) sounds.play(effect);
    context.settings.sound_effect_on = false;
    sounds.play(Effect::won);
    sounds.stop(Effect::deal);
    EXPECT_THAT(audio.events,
                ElementsAre("play deal", "play call", "play anti_call", "play won", "play lost",
                            "play level_up", "play tractor", "play flush", "play play_card", "stop deal"));
}

TEST_F(SoundsTest, EachSoundLoadsByItselfAndMissingMusicFallsBack) {
    context.resources.sound_path = test::home_dir();
    test::write_file(test::home_dir() / "deal.ogg", "garbage");
    test::write_file(test::home_dir() / "play_card.ogg", "OggS");
    context.settings.music_file = test::home_dir() / "deleted.mp3";
    context.settings.music_on = true;
    sounds.stop_sounds();
    sounds.load_sounds();

    EXPECT_FALSE(sounds.is_loaded(Effect::deal));
    EXPECT_TRUE(sounds.is_loaded(Effect::play_card));
    sounds.play(Effect::deal);
    EXPECT_THAT(audio.events, ElementsAre("loop bg_music"));
    EXPECT_EQ(audio.volumes["bg_music"], 0.8);
}

TEST_F(SoundsTest, MusicChosenWhileTheSoundsLoadStays) {
    test::write_file(test::home_dir() / "song.mp3", "ID3");
    context.settings.music_on = true;
    sounds.stop_sounds();
    {
        const std::jthread loader([&] { sounds.preload_sounds(context.resources.default_music_file()); });
        ASSERT_TRUE(sounds.load_music(test::home_dir() / "song.mp3"));
        sounds.set_music_playing(true);
    }
    sounds.load_sounds();
    EXPECT_THAT(audio.events, ElementsAre("loop song"));
    EXPECT_TRUE(sounds.is_loaded(Effect::deal));
}

TEST_F(SoundsTest, MusicIsReplacedOnlyByMusicThatPlays) {
    test::write_file(test::home_dir() / "broken.mp3", "garbage");
    test::write_file(test::home_dir() / "song.mp3", "ID3");
    sounds.set_music_playing(true);
    EXPECT_FALSE(sounds.load_music(test::home_dir() / "broken.mp3"));
    EXPECT_FALSE(sounds.load_music(test::home_dir() / "absent.mp3"));
    sounds.set_music_playing(true);
    EXPECT_TRUE(sounds.load_music(test::home_dir() / "song.mp3"));
    sounds.set_music_playing(true);
    EXPECT_THAT(audio.events, ElementsAre("loop bg_music", "stop bg_music", "loop song"));

    sounds.play(Effect::deal, Repeat::loop);
    context.shut_down();
    EXPECT_THAT(audio.looping, IsEmpty());
}

TEST_F(SoundsTest, TheRealMixerLoadsAllNineEffectsAndPlaysThem) {
    const std::filesystem::path samples = test::home_dir() / "audio.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", samples.c_str(), 1);
    Sounds real(make_sdl_audio_output(), context.settings, context.resources);
    real.load_sounds();
    for (const Effect effect : EFFECTS) EXPECT_TRUE(real.is_loaded(effect)) << static_cast<int>(effect);
    EXPECT_FALSE(real.load_music(context.resources.icon_file));

    real.play(Effect::play_card);
    EXPECT_TRUE(test::eventually(
        [&] { return read_file(samples).value_or("").find_first_not_of('\0') != std::string::npos; }));
}

}  // namespace
}  // namespace varnok
