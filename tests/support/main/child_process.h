#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace varnok::test {

/// A running command, found on PATH. If it is still there on destruction, it is killed.
class ChildProcess {
public:
    /// Standard error goes to the file `errors`, or else to the test's own.
    explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& errors = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }

    /// The next line of its standard output. Throws if there will be none.
    std::string read_line();

    /// The exit status, or -1 if a signal killed it.
    int wait();
    int end_with(int signal);

private:
    std::string name_;
    pid_t pid_ = 0;
    int output_ = -1;
};

/// Runs the command to its end, and throws unless it succeeds.
void run(const std::vector<std::string>& command);

}  // namespace varnok::test
