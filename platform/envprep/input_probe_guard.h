#pragma once

#include <functional>
#include <string>

#include "platform/system/command.h"

namespace varnok::platform {

using CommandRunner = std::function<std::string(const CommandLine&)>;

/// Runs an input-device probe's command through `runner`, except that `xinput` answers the empty text
/// where it cannot work: outside X11, or when it is not installed.
std::string guarded(const CommandRunner& runner, const CommandLine& command);

}  // namespace varnok::platform
