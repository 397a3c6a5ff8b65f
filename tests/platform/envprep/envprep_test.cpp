/*
 * Runs environment preparation from the outside: the tests set variables, stub commands or write a
 * configuration file, call apply(), and read back what it left in the environment and in the
 * stored file. The guard around command runners and the retry with software rendering are tested
 * the same way, through environment variables and small lambdas. Steps within a test build on what
 * earlier steps left in the environment or the file, so their order matters.
 */
#include "platform/envprep/envprep.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "platform/envprep/config_store.h"
#include "platform/envprep/input_probe_guard.h"
#include "platform/envprep/software_fallback.h"
#include "tests/support/main/sandbox.h"

namespace varnok::platform {
namespace {

ConfigStore stored_config() {
    ConfigStore config;
    // Reads the file again on each call, so the tests see what was written to disk and not what
    // apply() returned; value() throws if nothing could be read.
    config.read(read_file(config_file_path()).value());
    return config;
}

TEST(Envprep, SilencesSoundOnlyWithoutAnOutput) {
    set_env("SDL_AUDIODRIVER", "alsa");
    test::stub_command("pactl", "echo 'Sink #0 usb'");
    apply();
    EXPECT_EQ(get_env("SDL_AUDIODRIVER"), "alsa");
    // pactl still lists a sink, but auto_null is PulseAudio's placeholder for having none, so even
    // the driver set above is replaced.
    test::stub_command("pactl", "echo 'Sink #0 auto_null'");
    apply();
    EXPECT_EQ(get_env("SDL_AUDIODRIVER"), "dummy");
}

TEST(Envprep, ChoosesWaylandOnlyOnRequestInAWaylandSession) {
    const std::string root = test::home_dir() / "run/";
    std::filesystem::create_directories(root + "1000");
    // Wayland needs all of these at once: a Linux session of that type in any letter case, the
    // force flag exactly "1" ("true" is not enough), and an existing runtime directory below the
    // root, which /tmp is not. A value set by the user wins over the choice.
    const struct {
        Platform platform;
        std::string session, runtime_dir, force, user_value, sdl, qt;
    } cases[] = {
        {Platform::Linux, "WayLand", root + "1000", "1", "", "wayland", "wayland;xcb"},
        {Platform::Linux, "wayland", root + "1000", "true", "", "x11", "xcb"},
        {Platform::Linux, "x11", root + "1000", "1", "", "x11", "xcb"},
        {Platform::Linux, "wayland", root + "missing", "1", "", "x11", "xcb"},
        {Platform::Linux, "wayland", "/tmp", "1", "", "x11", "xcb"},
        {Platform::Linux, "wayland", root + "1000", "1", "offscreen", "offscreen", "offscreen"},
        {Platform::Android, "wayland", root + "1000", "1", "", "", ""},
        {Platform::Windows, "x11", "", "", "", "", ""},
    };
    for (const auto& row : cases) {
        set_env("XDG_SESSION_TYPE", row.session);
        set_env("XDG_RUNTIME_DIR", row.runtime_dir);
        set_env("VARNOK_FORCE_WAYLAND", row.force);
        // Both variables are reset for each row because apply() writes to them; otherwise the
        // choice made for one row would look like the user's own value in the next.
        set_env("SDL_VIDEODRIVER", row.user_value);
        set_env("QT_QPA_PLATFORM", row.user_value);
        apply({.platform = row.platform, .runtime_root = root});
        EXPECT_EQ(get_env("SDL_VIDEODRIVER"), row.sdl) << "row " << &row - cases;
        EXPECT_EQ(get_env("QT_QPA_PLATFORM"), row.qt) << "row " << &row - cases;
    }
}

TEST(Envprep, RepairsTheConfigurationAndKeepsWhatIsSound) {
    test::write_file(
        config_file_path(),
        "rubbish\n[graphics]\ndepth = deep\nvsync =\nstencil = 1.5\nmaxfps = +30\nborderless = 1\n"
        "[input]\nmtdev = on\npen = yes\n");
    const GraphicsConfig phone = apply({.platform = Platform::IOS});
    EXPECT_TRUE(phone.fullscreen && phone.borderless);

    // This call works on the file that the phone run left behind, and must not inherit its
    // fullscreen or borderless mode.
    const GraphicsConfig desktop = apply();
    EXPECT_TRUE(!desktop.fullscreen && !desktop.borderless && desktop.resizable);
    EXPECT_EQ(desktop.maxfps, 30);
    const ConfigStore config = stored_config();
    EXPECT_EQ(config.get("graphics", "depth"), "24");
    EXPECT_EQ(config.get("graphics", "vsync"), "1");
    EXPECT_EQ(config.get("graphics", "stencil"), "0");
    // "+30" parses as 30 and so stays as it was written, while "deep", the empty value and "1.5"
    // were replaced.
    EXPECT_EQ(config.get("graphics", "maxfps"), "+30");
    EXPECT_EQ(config.get("input", "mtdev"), "");
    EXPECT_EQ(config.get("input", "pen"), "yes");

    // Nothing bad is left after the repair, so another run must leave the text unchanged, even
    // with this option.
    apply({.unset_bad_config = true});
    EXPECT_EQ(stored_config().text(), config.text());
}

TEST(InputProbeGuard, RunsXinputOnlyWhereItCanWork) {
    const auto run = [](const char* name) {
        // The runner answers "ran", so an empty result means that the guard did not pass the
        // command on.
        return guarded([](const CommandLine&) { return "ran"; }, {name, "-l"});
    };
    test::stub_command("xinput", "");
    set_env("XDG_SESSION_TYPE", "X11");
    EXPECT_EQ(run("xinput"), "");
    EXPECT_EQ(run("lsusb"), "ran");
    set_env("DISPLAY", ":0");
    EXPECT_EQ(run("xinput"), "ran");
    // A Wayland display blocks xinput while the session type is spelled "X11"; the lowercase "x11"
    // below outweighs it.
    set_env("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_EQ(run("xinput"), "");
    set_env("XDG_SESSION_TYPE", "x11");
    EXPECT_EQ(run("xinput"), "ran");
    // With an empty PATH the stub can no longer be found, although the display settings still
    // allow the call.
    set_env("PATH", "");
    EXPECT_EQ(run("xinput"), "");
}

TEST(SoftwareFallback, RetriesOnceAndOnlyAfterAGraphicsError) {
    int calls = 0;
    const auto failing_with = [&](const char* message) {
        // The count restarts when the lambda is made, not when it runs, so a retry adds to it.
        calls = 0;
        return [&calls, message] {
            ++calls;
            throw std::runtime_error(message);
        };
    };
    EXPECT_THROW(with_software_fallback(failing_with("disk full")), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(get_env("GALLIUM_DRIVER"), "");

    const auto needs_software = [] {
        // Fails until software rendering is requested; the value returned then shows which driver
        // the second attempt ran with.
        if (get_env("LIBGL_ALWAYS_SOFTWARE") != "1") throw std::runtime_error("No OpenGL Context");
        return get_env("GALLIUM_DRIVER");
    };
    EXPECT_EQ(with_software_fallback(needs_software), "llvmpipe");
    // The second failure reaches the caller, and the count of 2 shows that there is no third
    // attempt.
    EXPECT_THROW(with_software_fallback(failing_with("no Window")), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace varnok::platform
