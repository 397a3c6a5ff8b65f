/*
 * Starts a command with its standard output on a pipe and collects its exit status. `pid_` is
 * nonzero only until the process has been waited for, and the destructor goes by that.
 */
#include "tests/support/main/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace varnok::test {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& errors)
    : name_(command.front()) {
    // The pointers lead into `command`, which lives until the spawn is done. The list must end in
    // null.
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Runs after the redirections, so the child keeps only descriptors 0 to 2.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, `read_line` would never see the end of the
    // output.
    close(ends[1]);
    output_ = ends[0];
    if (error) {
        // The destructor does not run when the constructor throws.
        close(output_);
        throw std::system_error(error, std::generic_category(), name_);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_) end_with(SIGKILL);
    close(output_);
}

std::string ChildProcess::read_line() {
    std::string line;
    // Reads single bytes, so that nothing after the newline is swallowed. A last line without a
    // newline counts as none.
    for (char c; TEMP_FAILURE_RETRY(read(output_, &c, 1)) == 1; line += c)
        if (c == '\n') return line;
    throw std::runtime_error(name_ + " ended before it had answered");
}

int ChildProcess::wait() {
    int status = 0;
    // Cleared because the system may give the number to another process once this one is reaped.
    const pid_t pid = std::exchange(pid_, 0);
    TEMP_FAILURE_RETRY(waitpid(pid, &status, 0));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Call it only before `wait`: with a `pid_` of 0, `kill` would signal the test's own process
// group.
int ChildProcess::end_with(int signal) {
    kill(pid_, signal);
    return wait();
}

void run(const std::vector<std::string>& command) {
    if (ChildProcess(command).wait() != 0)
        throw std::runtime_error(fmt::format("Failed: {}", fmt::join(command, " ")));
}

}  // namespace varnok::test
