#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varnok::platform {

/// A command's name, followed by its arguments.
using CommandLine = std::vector<std::string>;

/// Pointers into `texts`, as a new process takes its arguments and its environment.
std::vector<char*> null_terminated(std::vector<std::string>& texts);

/// The executable of that name on PATH.
std::optional<std::filesystem::path> find_command(const std::string& name);

inline bool command_exists(const std::string& name) {
    return find_command(name).has_value();
}

/// What the command prints on standard output, run without a shell and with LC_ALL=C.
/// Nothing when it cannot start, exits non-zero, or has to be killed at the time limit.
std::optional<std::string> run_command(const CommandLine& command, std::chrono::milliseconds time_limit);

}  // namespace varnok::platform
