#include "platform/savefiles/file_logging.h"

#include <fmt/chrono.h>
#include <spdlog/details/file_helper.h>
#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_BYTES = 1'000'000;

std::string_view level_name(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::info: return "INFO";
        case spdlog::level::warn: return "WARNING";
        case spdlog::level::err: return "ERROR";
        case spdlog::level::critical: return "CRITICAL";
        default: return "DEBUG";
    }
}

/// Unlike spdlog's own rotating sink, this one asks the file for its size, and so notices when it was
/// emptied.
class RotatingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit RotatingSink(const fs::path& path) { file_.open(path); }

private:
    void sink_it_(const spdlog::details::log_msg& record) override {
        const fs::path source = record.source.empty() ? "" : record.source.filename;
        spdlog::memory_buf_t line;
        fmt::format_to(std::back_inserter(line), "{:%Y-%m-%d %H:%M:%S} | {} | {} | {}:{} | {}\n",
                       fmt::localtime(spdlog::log_clock::to_time_t(record.time)), level_name(record.level),
                       record.logger_name, source.filename().string(), record.source.line, record.payload);
        if (file_.size() + line.size() >= MAX_BYTES) rotate();
        file_.write(line);
        file_.flush();
    }

    void flush_() override {}

    void rotate() {
        const std::string path = file_.filename();
        file_.close();
        std::error_code ignored;
        fs::rename(path, path + ".1", ignored);
        file_.open(path, /*truncate=*/true);
    }

    spdlog::details::file_helper file_;
};

}  // namespace

FileLogging::FileLogging(const fs::path& file) : sink_(std::make_shared<RotatingSink>(file)) {
    set_log_level(spdlog::level::info);
    add_log_sink(sink_);
    APP_LOG(info, "Varnok: logging initialized -> {}", file.string());
}

FileLogging::~FileLogging() {
    remove_log_sink(sink_);
}

FileLogging setup_file_logging(const SaveFiles& files) {
    files.ensure_dir();
    return FileLogging(files.log_file_path());
}

}  // namespace varnok::platform
