#pragma once

#include <filesystem>

#include "platform/envprep/native_audio.h"
#include "platform/system/platform.h"

namespace varnok::platform {

/// What the configuration file asks of the window.
struct GraphicsConfig {
    bool fullscreen = false;
    bool borderless = false;
    bool resizable = true;
    int maxfps = 60;  ///< 0 or less counts as 60.
};

struct Preparation {
    bool unset_bad_config = false;  ///< Removes the configuration file before writing it anew.
    Platform platform = THIS_PLATFORM;
    NativeAudio native_audio;
    std::filesystem::path runtime_root = "/run/user/";  ///< Wayland's runtime directory must lie below.
};

/// Prepares the process; call it before Qt or SDL is touched. Sets SDL_AUDIODRIVER to "dummy" when there is
/// no audio output, chooses between X11 and Wayland, and repairs and rewrites the configuration file.
/// Throws when that file cannot be written.
GraphicsConfig apply(const Preparation& preparation = {});

/// "~/.varnok/config.ini".
std::filesystem::path config_file_path();

}  // namespace varnok::platform
