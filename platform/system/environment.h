#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

/// The process environment. Change it only at start-up, before there are other threads.
namespace varnok::platform {

using Variables = std::vector<std::pair<std::string, std::string>>;

/// Empty when the variable is absent.
std::string get_env(const std::string& name);

void set_env(const std::string& name, const std::string& value);

/// Sets the variable only when it is absent or empty, so that the user's own value wins.
void setdefault_env(const std::string& name, const std::string& value);

/// HOME, or "." without one.
std::filesystem::path home_dir();

}  // namespace varnok::platform
