/*
 * Starts the server program with a pipe as its standard output and waits until it has printed its
 * addresses. The constructor returns with a running child or throws with none left, and the
 * destructor kills and reaps it.
 */
#include "tests/support/server/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "tests/support/main/sandbox.h"

namespace varnok::test {
namespace {

pid_t spawn(std::vector<std::string>& command, int output) {
    std::vector<char*> argv;
    // `argv` points into the strings of `command`, so they must stay unchanged until the spawn is
    // done.
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawn` returns its error number instead of setting `errno`.
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
    return pid;
}

// Stops at `count` lines, at the end of the output or at an error, and drops an unfinished line.
// Fewer lines than asked for thus mean that the server ended early.
std::vector<std::string> read_lines(int input, std::size_t count) {
    std::vector<std::string> lines;
    std::string line;
    for (char c; lines.size() < count && TEMP_FAILURE_RETRY(read(input, &c, 1)) == 1;) {
        if (c == '\n')
            lines.push_back(std::exchange(line, {}));
        else
            line += c;
    }
    return lines;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments, std::size_t address_count) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    arguments.insert(arguments.begin(), source_dir() / "tools/server/serve");
    pid_ = spawn(arguments, ends[1]);
    // While this copy of the writing end is open, a server that dies would never end the output,
    // and the read below would hang.
    close(ends[1]);
    addresses_ = read_lines(ends[0], address_count);
    close(ends[0]);
    if (addresses_.size() < address_count) {
        // A constructor that throws gets no destructor call, so the child has to be reaped here.
        kill();
        throw std::runtime_error("The local server did not start.");
    }
}

ServerProcess::~ServerProcess() {
    kill();
}

void ServerProcess::kill() const {
    ::kill(pid_, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(pid_, nullptr, 0));
}

}  // namespace varnok::test
