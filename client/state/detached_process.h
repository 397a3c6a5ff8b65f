#pragma once

#include <map>
#include <string>
#include <vector>

namespace varnok {

/// Starts the program `arguments[0]`, without a shell, and does not wait for it. Its output goes nowhere, and
/// it inherits no open file but the standard input. Throws `std::system_error` when it cannot be started.
void start_detached(std::vector<std::string> arguments,
                    const std::map<std::string, std::string>& environment);

}  // namespace varnok
