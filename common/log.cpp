/*
 * Sets up two named loggers that share one distributing sink, so a sink added or removed there
 * counts for both. The library logger takes its sink from the root logger, which is therefore
 * created first, on demand.
 */
#include "common/log.h"

#include <spdlog/sinks/dist_sink.h>

namespace varnok {
namespace {

/// Every library carries its own copy of this file, so the loggers are shared through spdlog's registry.
template <class MakeSink>
std::shared_ptr<spdlog::logger> registered(const std::string& name, MakeSink make_sink) {
    if (auto logger = spdlog::get(name)) return logger;
    auto logger = std::make_shared<spdlog::logger>(name, make_sink());
    spdlog::register_logger(logger);
    return logger;
}

spdlog::sinks::dist_sink_mt& shared_sink() {
    // The cast is unchecked: the root logger's first sink must remain the distributing sink that
    // `app_log` creates.
    return static_cast<spdlog::sinks::dist_sink_mt&>(*app_log().sinks().front());
}

}  // namespace

spdlog::logger& app_log() {
    // The static keeps a shared pointer, so the returned reference stays valid even if the
    // registry drops the logger.
    static const auto logger =
        registered("root", [] { return std::make_shared<spdlog::sinks::dist_sink_mt>(); });
    return *logger;
}

spdlog::logger& library_log() {
    static const auto logger = registered("varnok", [] { return app_log().sinks().front(); });
    return *logger;
}

void add_log_sink(const spdlog::sink_ptr& sink) {
    shared_sink().add_sink(sink);
}

void remove_log_sink(const spdlog::sink_ptr& sink) {
    shared_sink().remove_sink(sink);
}

void set_log_level(spdlog::level::level_enum level) {
    app_log().set_level(level);
    library_log().set_level(level);
}

}  // namespace varnok
