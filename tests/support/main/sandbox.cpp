#include "tests/support/main/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <string>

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

void stub_command(std::string_view name, std::string_view script) {
    const fs::path folder = home_dir() / "stubs";
    if (!fs::exists(folder)) setenv("PATH", (folder.string() + ':' + std::getenv("PATH")).c_str(), 1);
    write_file(folder / name, "#!/bin/sh\n" + std::string(script) + '\n');
    fs::permissions(folder / name, fs::perms::owner_all);
}

}  // namespace varnok::test
