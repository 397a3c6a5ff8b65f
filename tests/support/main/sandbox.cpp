#include "tests/support/main/sandbox.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace varnok::test {

namespace fs = std::filesystem;

fs::path home_dir() {
    return std::getenv("HOME");
}

fs::path source_dir() {
    return VARNOK_SOURCE_DIR;
}

fs::path program_dir() {
    return fs::canonical("/proc/self/exe").parent_path();
}

void write_file(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

namespace {

std::set<fs::path> files_in(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path());
    return files;
}

void write_until_killed(const std::function<void()>& write) {
    // The kernel signals the writer as soon as a file that it writes outgrows this limit.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    // SIGKILL cannot be handled, so the writer gets no chance to tidy up or to report a failed
    // write.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    write();
}

}  // namespace

fs::path left_by_a_killed_write(const fs::path& folder, const std::function<void()>& write) {
    const std::set<fs::path> before = files_in(folder);
    // The statement runs in a child process, so the limit and the handler do not touch the test
    // itself. The write must pass 4096 bytes, or the child is not killed and the expectation
    // fails.
    EXPECT_EXIT(write_until_killed(write), testing::KilledBySignal(SIGKILL), "");
    std::vector<fs::path> added;
    // Both inputs must be sorted, which the sets are.
    std::ranges::set_difference(files_in(folder), before, std::back_inserter(added));
    EXPECT_EQ(added.size(), 1u);
    return added.empty() ? fs::path() : added.front();
}

void stub_command(std::string_view name, std::string_view script) {
    const fs::path folder = home_dir() / "stubs";
    // Only the first stub extends PATH. The folder goes in front, so a stub hides a real command
    // of that name.
    if (!fs::exists(folder)) setenv("PATH", (folder.string() + ':' + std::getenv("PATH")).c_str(), 1);
    write_file(folder / name, "#!/bin/sh\n" + std::string(script) + '\n');
    fs::permissions(folder / name, fs::perms::owner_all);
}

}  // namespace varnok::test
