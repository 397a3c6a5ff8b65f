#include "client/state/detached_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "platform/system/command.h"
#include "widgets/clock/frame_clock.h"

namespace varnok {
namespace {

constexpr double REAP_INTERVAL = 5;

/// Keeps the child from lingering as a zombie, without a thread to wait for it.
void reap(pid_t child) {
    if (waitpid(child, nullptr, WNOHANG) != 0) return;
    ui::frame_clock().schedule_once(
        ui::Owner::none(), [child] { reap(child); }, REAP_INTERVAL);
}

}  // namespace

void start_detached(std::vector<std::string> arguments,
                    const std::map<std::string, std::string>& environment) {
    std::vector<std::string> variables;
    for (const auto& [name, value] : environment) variables.push_back(name + '=' + value);
    const std::vector<char*> argv = platform::null_terminated(arguments);
    const std::vector<char*> envp = platform::null_terminated(variables);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);

    if (error) throw std::system_error(error, std::generic_category(), arguments[0]);
    reap(child);
}

}  // namespace varnok
