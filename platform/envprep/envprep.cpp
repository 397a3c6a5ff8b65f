#include "platform/envprep/envprep.h"

#include "common/files.h"
#include "common/text.h"
#include "platform/envprep/audio_detection.h"
#include "platform/envprep/config_store.h"
#include "platform/system/environment.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view INPUT_ENTRIES = R"(
        [input]
        mouse = mouse, multitouch_on_demand
        probesysfs =
        hidinput =
        mtdev =
        wm_touch =
        )";

constexpr std::pair<const char*, int> GRAPHICS_INTEGERS[] = {
    {"multisamples", 0}, {"depth", 24}, {"stencil", 0}, {"vsync", 1}, {"maxfps", 60}};

void set_window_mode(ConfigStore& config, Platform platform) {
    config.set("graphics", "fullscreen", is_mobile(platform) ? "1" : "0");
    if (is_mobile(platform)) return;
    config.set("graphics", "borderless", "0");
    config.set("graphics", "resizable", "1");
}

void safe_int(ConfigStore& config, const std::string& section, const std::string& key, int fallback) {
    if (!config.get_int(section, key)) config.set(section, key, std::to_string(fallback));
}

/// Wayland is used only on request, and only in a session that can serve it.
bool wants_wayland(const fs::path& runtime_root) {
    const std::string runtime_dir = get_env("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime_dir.starts_with(runtime_root.string()) && fs::is_directory(runtime_dir, ignored) &&
           to_lower(get_env("XDG_SESSION_TYPE")) == "wayland" && get_env("VARNOK_FORCE_WAYLAND") == "1";
}

void choose_windowing_system(const fs::path& runtime_root) {
    if (wants_wayland(runtime_root)) {
        setdefault_env("SDL_VIDEODRIVER", "wayland");
        setdefault_env("SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR", "1");
        setdefault_env("SDL_VIDEO_WAYLAND_PREFER_LIBDECOR", "1");
        setdefault_env("QT_QPA_PLATFORM", "wayland;xcb");
    } else {
        setdefault_env("SDL_VIDEODRIVER", "x11");
        setdefault_env("SDL_VIDEO_X11_FORCE_EGL", "1");
        setdefault_env("QT_QPA_PLATFORM", "xcb");
    }
}

GraphicsConfig graphics_of(const ConfigStore& config) {
    const auto number = [&](const char* key, int fallback) {
        return config.get_int("graphics", key).value_or(fallback);
    };
    constexpr GraphicsConfig DEFAULTS;
    return {.fullscreen = number("fullscreen", DEFAULTS.fullscreen) != 0,
            .borderless = number("borderless", DEFAULTS.borderless) != 0,
            .resizable = number("resizable", DEFAULTS.resizable) != 0,
            .maxfps = number("maxfps", DEFAULTS.maxfps)};
}

}  // namespace

GraphicsConfig apply(const Preparation& preparation) {
    const Platform platform = preparation.platform;
    if (!audio_device_available(platform, preparation.native_audio)) set_env("SDL_AUDIODRIVER", "dummy");
    if (is_linux(platform) && !is_mobile(platform)) choose_windowing_system(preparation.runtime_root);

    const fs::path file = config_file_path();
    const std::string stored = read_file(file).value_or("");
    ConfigStore config;
    config.read(stored);
    set_window_mode(config, platform);
    config.read(INPUT_ENTRIES);
    for (const auto& [key, fallback] : GRAPHICS_INTEGERS) safe_int(config, "graphics", key, fallback);

    std::error_code ignored;
    if (preparation.unset_bad_config) fs::remove(file, ignored);
    // An unchanged file is left alone, which spares every later start a sync to disk.
    if (preparation.unset_bad_config || config.text() != stored) {
        fs::create_directories(file.parent_path());
        atomic_write_bytes(file, config.text());
    }
    return graphics_of(config);
}

fs::path config_file_path() {
    return home_dir() / ".varnok" / "config.ini";
}

}  // namespace varnok::platform
