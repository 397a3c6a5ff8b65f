#pragma once

#include <memory>

#include "common/log.h"
#include "platform/savefiles/save_files.h"

namespace varnok::platform {

/// While it lives, every log record goes to the log file as "time | LEVEL | logger | file:line | message".
/// The file rotates at 1,000,000 bytes into one backup, "varnok.log.1". Records are always appended,
/// so somebody else may empty the file meanwhile.
class FileLogging {
public:
    explicit FileLogging(const std::filesystem::path& file);
    FileLogging(const FileLogging&) = delete;
    FileLogging& operator=(const FileLogging&) = delete;
    ~FileLogging();

private:
    spdlog::sink_ptr sink_;
};

/// Makes the data directory and starts the log there, at level INFO. Throws when the file cannot be opened.
[[nodiscard]] FileLogging setup_file_logging(const SaveFiles& files);

}  // namespace varnok::platform
