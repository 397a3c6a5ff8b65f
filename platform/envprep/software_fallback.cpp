#include "platform/envprep/software_fallback.h"

#include <algorithm>

#include "common/text.h"

namespace varnok::platform {

Variables software_fallback_env() {
    return {{"LIBGL_ALWAYS_SOFTWARE", "1"}, {"GALLIUM_DRIVER", "llvmpipe"}};
}

bool has_graphics_hint(std::string_view message) {
    constexpr std::string_view HINTS[] = {"glx",    "egl",    "wgl",     "fb config",
                                          "visual", "opengl", "context", "window"};
    const std::string lower = to_lower(message);
    return std::ranges::any_of(HINTS, [&](std::string_view hint) { return contains(lower, hint); });
}

}  // namespace varnok::platform
