/*
 * Reads and changes the process environment through the C library, with an unset variable read as
 * an empty one.
 */
#include "platform/system/environment.h"

#include <cstdlib>

namespace varnok::platform {

std::string get_env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A string must not be built from a null pointer.
    return value ? value : "";
}

void set_env(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
}

void setdefault_env(const std::string& name, const std::string& value) {
    if (get_env(name).empty()) set_env(name, value);
}

std::filesystem::path home_dir() {
    const std::string home = get_env("HOME");
    return home.empty() ? "." : home;
}

}  // namespace varnok::platform
