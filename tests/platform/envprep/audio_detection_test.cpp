/*
 * Checks how the presence of an audio device is decided on each platform. On Linux the answer
 * comes from command line tools, replaced here by stub scripts on the path; on Windows and macOS
 * it comes from native interfaces, replaced by one fake. The cases dwell on tools that fail, hang
 * or print nonsense, since the probe must still give an answer.
 */
#include "platform/envprep/audio_detection.h"

#include <gtest/gtest.h>

#include "platform/system/environment.h"
#include "tests/support/main/sandbox.h"

namespace varnok::platform {
namespace {

TEST(AudioDetection, ReadsTheSoundServersListing) {
    // The two functions judge the same listing differently: "Dummy Head" is available but not a
    // real sink, and the sink with the auto_null monitor is the reverse. Output counts only if
    // pactl also exits with success in time, so printing a sink and then failing or hanging gives
    // false, even when the output was closed first.
    const struct {
        const char* pactl;
        bool available;
        bool real_sink;
    } cases[] = {
        {R"(printf 'Sink #0\n Name: auto_null\n Description: Dummy Output\n')", false, false},
        {R"(printf 'Sink #0\n Name: auto_null\nSink #1\n Name: hdmi\n Description: TV\n')", true, true},
        {R"(printf 'Sink #0\n Name: usb\n Description: Dummy Head\n')", true, false},
        {R"(printf 'Sink #0\n Name: usb\n Monitor: auto_null\n')", false, true},
        {R"([ "$LC_ALL $*" = "C list sinks" ] && echo 'Sink #0 usb')", true, true},
        {"echo 'Sink #0 usb'; exit 1", false, false},
        {"echo 'Sink #0 usb'; sleep 1000", false, false},
        {"echo 'Sink #0 usb'; exec sleep 1000 >&-", false, false},
        {"echo", false, false},
        {R"(printf '\377\n')", false, false},
    };
    // ALSA would report a card, so each false below also shows that it is not asked while pactl
    // exists, even if pactl fails.
    test::stub_command("aplay", "echo 'card 0: PCH'");
    for (const auto& [pactl, available, real_sink] : cases) {
        test::stub_command("pactl", pactl);
        EXPECT_EQ(audio_device_available(Platform::Linux), available) << pactl;
        EXPECT_EQ(has_real_audio_sink(), real_sink) << pactl;
    }
}

TEST(AudioDetection, AsksAlsaOnlyWithoutASoundServer) {
    test::stub_command("aplay", "echo 'CARD 0: PCH'");
    // Leaves only the stubs on the path, so a pactl installed on the machine cannot answer.
    set_env("PATH", test::home_dir() / "stubs");
    EXPECT_TRUE(audio_device_available(Platform::Linux));
    // This text contains "card" too, so finding that word alone must not count as a device.
    test::stub_command("aplay", "echo 'no soundcards found'");
    EXPECT_FALSE(audio_device_available(Platform::Linux));

    set_env("PATH", "");
    EXPECT_FALSE(audio_device_available(Platform::Linux));
    // These platforms are not probed and are taken to have audio.
    for (const Platform other : {Platform::Android, Platform::IOS, Platform::Unknown})
        EXPECT_TRUE(audio_device_available(other));
}

// One fake serves both systems, so each row of the table below sets up the same situation for
// Windows and macOS.
struct FakeNativeAudio : WindowsAudio, CoreAudio {
    bool throws = false;
    std::int32_t status = 0;
    bool has_device = false;

    // Goes through load so that the one switch makes the first step fail on either system.
    void co_initialize() override { load(""); }
    std::int32_t create_device_enumerator(int) override { return 0; }
    std::int32_t get_default_audio_endpoint(int, int, const void*& device) override {
        // The fake's own address serves merely as a pointer that is not null.
        device = has_device ? this : nullptr;
        return status;
    }

    void load(const char*) override {
        if (throws) throw std::runtime_error("not there");
    }
    std::int32_t get_property_data(std::uint32_t, PropertyAddress, std::uint32_t& value) override {
        // Gives 1 for a device and 0 for none.
        value = has_device;
        return status;
    }
};

// Both systems agree when the probe works. When it throws or returns a status of -1, Windows
// answers no and macOS yes, whatever has_device says.
TEST(AudioDetection, AFailedProbeMeansNoOnWindowsAndYesOnMacOS) {
    const struct {
        bool throws;
        std::int32_t status;
        bool has_device, windows, macos;
    } cases[] = {{false, 0, true, true, true},
                 {false, 0, false, false, false},
                 {false, -1, false, false, true},
                 {true, 0, true, false, true}};
    for (const auto& row : cases) {
        FakeNativeAudio fake;
        fake.throws = row.throws;
        fake.status = row.status;
        fake.has_device = row.has_device;
        EXPECT_EQ(audio_device_available(Platform::Windows, {.windows = &fake}), row.windows);
        EXPECT_EQ(audio_device_available(Platform::MacOS, {.macos = &fake}), row.macos);
    }
}

}  // namespace
}  // namespace varnok::platform
