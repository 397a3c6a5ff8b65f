#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/platform.h"

namespace varnok::platform {

constexpr std::string_view APP_NAME = "varnok";
constexpr std::string_view APP_AUTHOR = "Varnok";

/// Asks the running iOS application for its data directory. It may throw or answer the empty path.
using IosDataDir = std::function<std::filesystem::path()>;

/// Where this user's files belong; on a Linux desktop, "$XDG_DATA_HOME/varnok". Creates nothing.
std::filesystem::path user_base_dir(Platform platform = THIS_PLATFORM, const IosDataDir& ios_data_dir = {});

/// The part of an absolute path below `root`; relative paths and web addresses stay as they are.
/// Throws std::invalid_argument for a path outside `root`.
std::string to_relative_key(const std::string& given_path, const std::filesystem::path& root);

}  // namespace varnok::platform
