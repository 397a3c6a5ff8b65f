/*
 * Hooks a ring buffer into the logging for the lifetime of the object.
 */
#include "tests/support/main/log_capture.h"

namespace varnok::test {

// Beyond 10,000 records the oldest are dropped.
LogCapture::LogCapture(spdlog::level::level_enum level)
    : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(10'000)) {
    sink_->set_pattern("%l %v");
    add_log_sink(sink_);
    set_log_level(level);
}

LogCapture::~LogCapture() {
    set_log_level(spdlog::level::info);
    remove_log_sink(sink_);
}

std::string LogCapture::text() const {
    std::string text;
    // Each formatted record already ends in a newline.
    for (const std::string& line : sink_->last_formatted()) text += line;
    return text;
}

}  // namespace varnok::test
