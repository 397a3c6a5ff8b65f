/*
 * Picks the directory for a user's files from the platform and the environment, and turns absolute
 * paths into keys below a root. `user_base_dir` settles iOS and Android itself and asks
 * `desktop_data_dir` for the rest; an empty answer there leads to a dot folder in the home
 * directory.
 */
#include "platform/savefiles/user_dir.h"

#include <stdexcept>

#include "platform/system/environment.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

fs::path dot_folder(const fs::path& parent) {
    return parent / ('.' + std::string(APP_NAME));
}

fs::path application_support() {
    return home_dir() / "Library/Application Support" / APP_NAME;
}

// An exception from the callback becomes the empty path, which `user_base_dir` takes as a reason
// to use the application support folder.
fs::path ask(const IosDataDir& ios_data_dir) try {
    return ios_data_dir ? ios_data_dir() : "";
} catch (const std::exception&) {
    return {};
}

/// The directory that the desktop's own conventions name; empty when the environment does not tell.
fs::path desktop_data_dir(Platform platform) {
    if (is_windows(platform)) {
        const fs::path local = get_env("LOCALAPPDATA");
        // Joining onto an empty path would give the relative "Varnok/varnok" and hide that the
        // variable is missing.
        return local.empty() ? local : local / APP_AUTHOR / APP_NAME;
    }
    if (const fs::path xdg = get_env("XDG_DATA_HOME"); xdg.is_absolute() && !is_macos(platform))
        return xdg / APP_NAME;
    // `home_dir` would answer "." here, so the missing HOME has to be noticed before it is called.
    if (get_env("HOME").empty()) return {};
    return is_macos(platform) ? application_support() : home_dir() / ".local/share" / APP_NAME;
}

}  // namespace

fs::path user_base_dir(Platform platform, const IosDataDir& ios_data_dir) {
    if (platform == Platform::IOS) {
        const fs::path own = ask(ios_data_dir);
        return own.empty() ? application_support() : own;
    }
    if (platform == Platform::Android) {
        const fs::path private_files = get_env("ANDROID_PRIVATE");
        return dot_folder(private_files.empty() ? home_dir() : private_files);
    }
    const fs::path conventional = desktop_data_dir(platform);
    return conventional.empty() ? dot_folder(home_dir()) : conventional;
}

std::string to_relative_key(const std::string& given_path, const fs::path& root) {
    if (given_path.starts_with("http") || !fs::path(given_path).is_absolute()) return given_path;
    // Resolves links and dots in the given path only, so `root` has to be canonical already. With
    // root "/data", "/data/a/../b.png" becomes "b.png".
    const fs::path key = fs::weakly_canonical(given_path).lexically_relative(root);
    if (key.empty() || *key.begin() == "..")
        throw std::invalid_argument(given_path + " is not below " + root.string());
    return key;
}

}  // namespace varnok::platform
