#include "platform/envprep/input_probe_guard.h"

#include "platform/system/environment.h"

namespace varnok::platform {

std::string guarded(const CommandRunner& runner, const CommandLine& command) {
    if (command.front() != "xinput") return runner(command);
    const bool on_x11 = get_env("XDG_SESSION_TYPE") == "x11" ||
                        (!get_env("DISPLAY").empty() && get_env("WAYLAND_DISPLAY").empty());
    return on_x11 && command_exists("xinput") ? runner(command) : "";
}

}  // namespace varnok::platform
