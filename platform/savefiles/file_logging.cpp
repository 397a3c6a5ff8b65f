#include "platform/savefiles/file_logging.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <spdlog/sinks/base_sink.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_BYTES = 1'000'000;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

std::string_view level_name(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::info: return "INFO";
        case spdlog::level::warn: return "WARNING";
        case spdlog::level::err: return "ERROR";
        case spdlog::level::critical: return "CRITICAL";
        default: return "DEBUG";
    }
}

[[noreturn]] void fail(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// Opened for appending; readable by the user alone, also when an older version made it.
int open_log(const fs::path& path, int flags = 0) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | flags, OWNER_ONLY);
    if (file < 0) fail(path);
    ::fchmod(file, OWNER_ONLY);
    return file;
}

/// Writes each record whole, as one line. Unlike spdlog's own rotating sink, this one asks the file for its
/// size, and so notices when it was emptied.
class LineSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    /// To the file at `path`, rotating it.
    explicit LineSink(fs::path path) : path_(std::move(path)), file_(open_log(path_)) {
        ::fchmodat(AT_FDCWD, backup().c_str(), OWNER_ONLY, AT_SYMLINK_NOFOLLOW);
    }
    /// To standard error.
    LineSink() : file_(STDERR_FILENO) {}

    ~LineSink() override {
        if (!path_.empty()) ::close(file_);
    }
    LineSink(const LineSink&) = delete;
    LineSink& operator=(const LineSink&) = delete;

private:
    void sink_it_(const spdlog::details::log_msg& record) override {
        const fs::path source = record.source.empty() ? "" : record.source.filename;
        spdlog::memory_buf_t line;
        fmt::format_to(std::back_inserter(line), "{:%Y-%m-%d %H:%M:%S} | {} | {} | {}:{} | {}\n",
                       fmt::localtime(spdlog::log_clock::to_time_t(record.time)), level_name(record.level),
                       record.logger_name, source.filename().string(), record.source.line, record.payload);
        if (!path_.empty() && size() + line.size() >= MAX_BYTES) rotate();
        write(std::string_view(line.data(), line.size()));
    }

    void flush_() override {}

    std::size_t size() const {
        struct stat status {};
        return ::fstat(file_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(file_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) fail(path_);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    fs::path backup() const { return path_.string() + ".1"; }

    void rotate() {
        ::close(file_);
        file_ = -1;
        std::error_code ignored;
        fs::rename(path_, backup(), ignored);
        file_ = open_log(path_, O_TRUNC);
    }

    const fs::path path_;  ///< Empty for standard error.
    int file_;
};

}  // namespace

FileLogging::FileLogging(const fs::path& file) : FileLogging(file, {}) {}

FileLogging::FileLogging(const fs::path& file, std::error_code unusable_folder) {
    set_log_level(spdlog::level::info);
    std::error_code failure = unusable_folder;
    if (!failure) {
        try {
            sink_ = std::make_shared<LineSink>(file);
        } catch (const std::system_error& error) {
            failure = error.code();
        }
    }
    to_file_ = !failure;
    if (failure) sink_ = std::make_shared<LineSink>();
    add_log_sink(sink_);
    if (failure) {
        APP_LOG(warn, "Cannot write the log file {} ({}); logging to standard error only.", file.string(),
                failure.message());
    } else {
        APP_LOG(info, "Varnok: logging initialized -> {}", file.string());
    }
}

FileLogging::~FileLogging() {
    remove_log_sink(sink_);
}

FileLogging setup_file_logging(const SaveFiles& files) {
    try {
        files.ensure_dir();
    } catch (const std::system_error& error) {
        return FileLogging(files.log_file_path(), error.code());
    }
    return FileLogging(files.log_file_path());
}

}  // namespace varnok::platform
