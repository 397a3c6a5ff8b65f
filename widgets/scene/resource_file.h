#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace varnok::ui {

/// The existing file that a path or a resource key names.
std::optional<std::filesystem::path> resource_file(const std::string& name);

}  // namespace varnok::ui
