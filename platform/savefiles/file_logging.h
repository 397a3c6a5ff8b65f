#pragma once

#include <memory>

#include "common/log.h"
#include "platform/savefiles/save_files.h"

namespace varnok::platform {

/// While it lives, every log record goes to the log file as "time | LEVEL | logger | file:line | message".
/// The file rotates at 1,000,000 bytes into one backup, "varnok.log.1"; only the user can read either.
/// Records are always appended, so somebody else may empty the file meanwhile.
///
/// When the file cannot be opened, the records go to standard error alone, in the same layout, after one that
/// says why.
class FileLogging {
public:
    explicit FileLogging(const std::filesystem::path& file);
    FileLogging(const FileLogging&) = delete;
    FileLogging& operator=(const FileLogging&) = delete;
    ~FileLogging();

    /// False while the records go to standard error.
    bool to_file() const { return to_file_; }

private:
    friend FileLogging setup_file_logging(const SaveFiles& files);
    FileLogging(const std::filesystem::path& file, std::error_code unusable_folder);

    spdlog::sink_ptr sink_;
    bool to_file_ = false;
};

/// Makes the data directory and starts the log there, at level INFO.
[[nodiscard]] FileLogging setup_file_logging(const SaveFiles& files);

}  // namespace varnok::platform
