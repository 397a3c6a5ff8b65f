#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>

#include <string>

#include "common/log.h"

namespace varnok::test {

/// Collects what both loggers write while it lives.
class LogCapture {
public:
    explicit LogCapture(spdlog::level::level_enum level = spdlog::level::info);
    ~LogCapture();

    /// One line a record: "<level> <message>".
    std::string text() const;

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace varnok::test
