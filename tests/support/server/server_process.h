#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace varnok::test {

/// A run of tools/server/serve, killed on destruction.
class ServerProcess {
public:
    /// Returns once the server has printed `address_count` addresses, and throws if it ends before that.
    ServerProcess(std::vector<std::string> arguments, std::size_t address_count);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::vector<std::string>& addresses() const { return addresses_; }

private:
    void kill() const;

    pid_t pid_ = 0;
    std::vector<std::string> addresses_;
};

}  // namespace varnok::test
