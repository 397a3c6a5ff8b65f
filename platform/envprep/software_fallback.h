#pragma once

#include <exception>
#include <string_view>

#include "platform/system/environment.h"

namespace varnok::platform {

/// The variables that switch OpenGL to software rendering.
Variables software_fallback_env();

/// Whether an error's text reads like a failure of the graphics system.
bool has_graphics_hint(std::string_view message);

/// Calls `main_callable`; after a graphics error, once more with software rendering.
template <class Callable>
decltype(auto) with_software_fallback(Callable&& main_callable) {
    try {
        return main_callable();
    } catch (const std::exception& error) {
        if (!has_graphics_hint(error.what())) throw;
    }
    for (const auto& [name, value] : software_fallback_env()) set_env(name, value);
    return main_callable();
}

}  // namespace varnok::platform
