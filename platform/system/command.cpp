/*
 * Finds programs on PATH and runs them without a shell, collecting what they print within a time
 * limit. `run_command` joins the steps: it opens a pipe, spawns the child on the write end, reads
 * until the pipe ends, then reaps the child. Reading and reaping share one deadline, so the limit
 * covers the whole run.
 */
#include "platform/system/command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "common/text.h"
#include "platform/system/environment.h"

namespace varnok::platform {
namespace {

using Clock = std::chrono::steady_clock;

/// Listings are searched for English words, so they must not be translated.
std::vector<std::string> untranslated_environment() {
    std::vector<std::string> entries{"LC_ALL=C"};
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("LC_ALL=")) entries.emplace_back(*entry);
    return entries;
}

/// The child leads a process group of its own, so that a kill also reaches whatever it started.
std::optional<pid_t> spawn(CommandLine command, int output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The pipe itself closes on exec, but the copy made here does not, so the child keeps it only
    // as its standard output.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    // A child that reads its input meets the end of it at once instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // No group is named, so the child's own pid becomes the group's id. `succeeds_by` relies on
    // that when it kills `-child`.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t child = 0;
    // Needs a name of its own: the pointers handed to `posix_spawnp` lead into these strings.
    std::vector<std::string> environment = untranslated_environment();
    const int error = posix_spawnp(&child, command.front().c_str(), &files, &attributes,
                                   null_terminated(command).data(), null_terminated(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error ? std::nullopt : std::optional(child);
}

std::optional<std::string> read_to_end(int input, Clock::time_point deadline) {
    std::string output;
    while (Clock::now() < deadline) {
        pollfd readable{.fd = input, .events = POLLIN};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        // The deadline may pass between the loop's test and this call, and a negative timeout
        // would make `poll` wait without limit. A timeout or an interrupted wait just returns to
        // the loop's test.
        if (::poll(&readable, 1, std::max<int>(left.count(), 0)) <= 0) continue;
        char buffer[4096];
        const ssize_t count = ::read(input, buffer, sizeof buffer);
        // Zero bytes mean that every write end is closed. The text is cleaned only as a whole,
        // because one character may be split between two reads.
        if (count == 0) return drop_invalid_utf8(output);
        if (count > 0) output.append(buffer, count);
    }
    return std::nullopt;
}

// Polls because `waitpid` has no timeout. A child still running at the deadline is killed with its
// group and then waited for, so that no zombie stays. Status 0 means a normal exit with code 0.
bool succeeds_by(pid_t child, Clock::time_point deadline) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (ended != 0) return ended == child && status == 0;
    ::kill(-child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

}  // namespace

std::vector<char*> null_terminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::optional<std::filesystem::path> find_command(const std::string& name) {
    for (const std::string& folder : split(get_env("PATH"), ':')) {
        const auto path = std::filesystem::path(folder) / name;
        std::error_code ignored;
        // A directory can carry the execute permission too, hence the test for a regular file.
        // Empty entries, which a shell takes for the current directory, are skipped.
        if (!folder.empty() && is_regular_file(path, ignored) && ::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> run_command(const CommandLine& command, std::chrono::milliseconds time_limit) {
    const auto deadline = Clock::now() + time_limit;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
    const auto child = spawn(command, pipe[1]);
    ::close(pipe[1]);
    // The parent's own write end has to be closed by now, or the pipe would never end.
    const auto output = child ? read_to_end(pipe[0], deadline) : std::nullopt;
    ::close(pipe[0]);
    // `succeeds_by` runs even when reading gave nothing, since it also ends and reaps the child.
    return child && succeeds_by(*child, deadline) ? output : std::nullopt;
}

}  // namespace varnok::platform
