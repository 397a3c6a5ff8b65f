#pragma once

#include <string_view>

namespace varnok::platform {

/// Code that differs by platform takes one of these, so that every branch builds and is tested anywhere.
enum class Platform { Unknown, Linux, Windows, MacOS, Android, IOS };

constexpr Platform THIS_PLATFORM =
#if defined(__ANDROID__)
    Platform::Android;
#elif defined(__linux__)
    Platform::Linux;
#elif defined(_WIN32)
    Platform::Windows;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    Platform::IOS;
#elif defined(__APPLE__)
    Platform::MacOS;
#else
    Platform::Unknown;
#endif

/// The name in the log and in the installation record.
constexpr std::string_view platform_name(Platform platform) {
    switch (platform) {
        case Platform::Linux: return "linux";
        case Platform::Windows: return "win";
        case Platform::MacOS: return "macosx";
        case Platform::Android: return "android";
        case Platform::IOS: return "ios";
        case Platform::Unknown: break;
    }
    return "unknown";
}

constexpr bool is_mobile(Platform platform) {
    return platform == Platform::Android || platform == Platform::IOS;
}

/// These three ask for the operating system underneath, which on Android is Linux.
constexpr bool is_linux(Platform platform) {
    return platform == Platform::Linux || platform == Platform::Android;
}

constexpr bool is_windows(Platform platform) {
    return platform == Platform::Windows;
}

constexpr bool is_macos(Platform platform) {
    return platform == Platform::MacOS;
}

}  // namespace varnok::platform
