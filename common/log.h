#pragma once

#include <spdlog/spdlog.h>

namespace varnok {

/// The "root" logger, which the program writes to.
spdlog::logger& app_log();

/// The "varnok" logger, which the libraries write to.
spdlog::logger& library_log();

/// Both loggers write to every sink added here, and to nothing else. Safe from any thread.
void add_log_sink(const spdlog::sink_ptr& sink);
void remove_log_sink(const spdlog::sink_ptr& sink);

/// The lowest level that both loggers let through; `info` at first.
void set_log_level(spdlog::level::level_enum level);

}  // namespace varnok

/// `LIB_LOG(warn, "no answer from {}", host)`. The severity is debug, info, warn or err.
/// The arguments are not evaluated while that level is off.
#define LIB_LOG(severity, ...) VARNOK_LOG(::varnok::library_log(), ::spdlog::level::severity, __VA_ARGS__)
#define APP_LOG(severity, ...) VARNOK_LOG(::varnok::app_log(), ::spdlog::level::severity, __VA_ARGS__)

#define VARNOK_LOG(target, severity, ...)                                                           \
    do {                                                                                            \
        if (auto& varnok_logger = (target); varnok_logger.should_log(severity))                     \
            varnok_logger.log(::spdlog::source_loc{__FILE__, __LINE__, ""}, severity, __VA_ARGS__); \
    } while (false)
