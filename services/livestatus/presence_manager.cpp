#include "services/livestatus/presence_manager.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

#include "services/livestatus/connection.h"
#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

using Seconds = PresenceOptions::Seconds;
using Status = PresenceStatus;

/// What belongs to the time from one `start` to its `stop`.
struct Run {
    std::stop_source stop;
    Outbox outbox;
    std::atomic<bool> is_connected = false;
    /// `start` was called again during this attempt, perhaps for a newer sign-in than the attempt has seen.
    std::atomic<bool> is_asked_again = false;
};

enum class Outcome { clean, failed, finished };

}  // namespace

class PresenceWebSocketManager::Impl {
public:
    Impl(SecureAPIClient& api_client, std::string device_id, Post post, PresenceOptions options)
        : api_client_(api_client),
          device_id_(std::move(device_id)),
          post_(std::move(post)),
          options_(std::move(options)) {}

    void start();
    void stop();
    void forget_session();

    /// Null when stopped, even while the thread is still busy with the old run.
    std::shared_ptr<Run> current_run() const;

private:
    void thread_main(std::stop_token exit);
    void run_forever(Run& run);
    Outcome attempt(Run& run);
    std::optional<std::string> session_for(const Run& run);
    std::string activate_session();
    ConnectionEnd connect(Run& run, const std::string& session_id);
    Outcome interpret(Run& run, const ConnectionEnd& end);
    void wait(const Run& run, Seconds delay);

    /// Ends the run from within, unless `start` has asked for it again.
    bool give_up(Run& run);
    void end_by_kick(const Run& run);

    void emit_status(Run& run, Status status) const;

    /// Calls back on the UI thread, unless the run has been stopped by then.
    template <typename Callback, typename... Values>
    void deliver(const Run& run, const Callback& callback, Values... values) const {
        if (!callback) return;
        post_([stop = run.stop.get_token(), callback, values...] {
            if (!stop.stop_requested()) callback(values...);
        });
    }

    SecureAPIClient& api_client_;
    const std::string device_id_;
    const Post post_;
    const PresenceOptions options_;

    mutable std::mutex mutex_;  ///< Guards the members below.
    std::condition_variable_any run_begun_;
    std::shared_ptr<Run> run_;
    std::string session_id_;
    std::jthread thread_;  ///< Serves one run after another. Last, so that it is joined first.
};

void PresenceWebSocketManager::Impl::start() {
    const std::scoped_lock lock(mutex_);
    if (!run_) run_ = std::make_shared<Run>();
    run_->is_asked_again = true;
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token exit) { thread_main(exit); });
    run_begun_.notify_all();
}

void PresenceWebSocketManager::Impl::stop() {
    const std::scoped_lock lock(mutex_);
    if (run_) std::exchange(run_, nullptr)->stop.request_stop();
}

void PresenceWebSocketManager::Impl::forget_session() {
    const std::scoped_lock lock(mutex_);
    session_id_.clear();
    api_client_.set_session_id({});
}

std::shared_ptr<Run> PresenceWebSocketManager::Impl::current_run() const {
    const std::scoped_lock lock(mutex_);
    return run_;
}

void PresenceWebSocketManager::Impl::thread_main(std::stop_token exit) {
    pthread_setname_np(pthread_self(), "PresenceWS");
    std::unique_lock lock(mutex_);
    while (run_begun_.wait(lock, exit, [this] { return run_ != nullptr; })) {
        const std::shared_ptr<Run> run = run_;
        lock.unlock();
        try {
            run_forever(*run);
        } catch (const std::exception& error) {
            std::cerr << "PresenceWS: " << error.what() << '\n';
        }
        lock.lock();
        if (run_ == run) run_.reset();
    }
}

void PresenceWebSocketManager::Impl::run_forever(Run& run) {
    Seconds delay = options_.reconnect_base_delay;
    while (!run.stop.stop_requested()) {
        const Outcome outcome = attempt(run);
        if (outcome == Outcome::finished || run.stop.stop_requested()) return;
        if (outcome == Outcome::clean) delay = options_.reconnect_base_delay;
        wait(run, delay);
        delay = std::min(delay * 2, options_.reconnect_max_delay);
    }
}

Outcome PresenceWebSocketManager::Impl::attempt(Run& run) {
    run.is_asked_again = false;
    emit_status(run, Status::connecting);
    if (!api_client_.token_manager().refresh_if_needed()) {
        const bool is_over = give_up(run);
        emit_status(run, Status::auth_failed);
        return is_over ? Outcome::finished : Outcome::failed;
    }

    const std::optional<std::string> session_id = session_for(run);
    if (!session_id) {
        emit_status(run, Status::no_session);
        return Outcome::failed;
    }
    return interpret(run, connect(run, *session_id));
}

std::optional<std::string> PresenceWebSocketManager::Impl::session_for(const Run& run) {
    std::unique_lock lock(mutex_);
    if (run.stop.stop_requested()) return std::nullopt;
    if (!session_id_.empty()) return session_id_;

    lock.unlock();
    const std::string activated = activate_session();
    lock.lock();

    // After a stop the answer may be that of an account which has signed out.
    if (activated.empty() || run.stop.stop_requested()) return std::nullopt;
    api_client_.set_session_id(activated);
    return session_id_ = activated;
}

std::string PresenceWebSocketManager::Impl::activate_session() {
    try {
        const ApiResponse response = api_client_.activate_session(device_id_);
        return response.status_code < 400 ? text_field(response.object(), "session_id").value_or("") : "";
    } catch (const std::runtime_error&) {
        return {};
    }
}

ConnectionEnd PresenceWebSocketManager::Impl::connect(Run& run, const std::string& session_id) {
    const auto handshake = build_handshake(api_client_, options_.ws_path, session_id, device_id_);
    if (!handshake) return {ConnectionEnd::Kind::failed};

    const auto emit_event = [&](std::string_view frame) {
        if (const auto event = read_presence_event(frame)) deliver(run, options_.on_event, *event);
    };
    const ConnectionEnd end = connect_and_run({.handshake = *handshake,
                                               .open_timeout = options_.open_timeout,
                                               .ping_interval = options_.ping_interval,
                                               .on_open = [&] { emit_status(run, Status::connected); },
                                               .on_frame = emit_event},
                                              run.outbox, run.stop.get_token());
    run.is_connected = false;
    return end;
}

Outcome PresenceWebSocketManager::Impl::interpret(Run& run, const ConnectionEnd& end) {
    if (end.kind == ConnectionEnd::Kind::clean) return Outcome::clean;
    if (end.code == CODE_KICKED) {
        end_by_kick(run);
        emit_status(run, Status::kicked);
        deliver(run, options_.on_kicked, end.reason.empty() ? "kicked" : end.reason, end.code);
        return Outcome::finished;
    }

    if (end.kind == ConnectionEnd::Kind::failed)
        emit_status(run, Status::failed);
    else if (end.code == CODE_UNAUTH || end.code == CODE_FORBIDDEN)
        emit_status(run, Status::auth_failed);
    else
        emit_status(run, Status::disconnected);
    return Outcome::failed;
}

void PresenceWebSocketManager::Impl::wait(const Run& run, Seconds delay) {
    const Seconds time = options_.scale_wait(delay);
    std::unique_lock lock(mutex_);
    run_begun_.wait_for(lock, run.stop.get_token(), time, [] { return false; });
}

bool PresenceWebSocketManager::Impl::give_up(Run& run) {
    const std::scoped_lock lock(mutex_);
    if (run.is_asked_again) return false;
    if (run_.get() == &run) run_.reset();
    return true;
}

void PresenceWebSocketManager::Impl::end_by_kick(const Run& run) {
    const std::scoped_lock lock(mutex_);
    if (run_.get() != &run) return;
    run_.reset();
    session_id_.clear();
    api_client_.set_session_id({});
}

void PresenceWebSocketManager::Impl::emit_status(Run& run, Status status) const {
    run.is_connected = status == Status::connected;
    deliver(run, options_.on_status, status);
}

PresenceWebSocketManager::PresenceWebSocketManager(SecureAPIClient& api_client, std::string device_id,
                                                   Post post, PresenceOptions options)
    : impl_(std::make_unique<Impl>(api_client, std::move(device_id), std::move(post), std::move(options))) {}

PresenceWebSocketManager::~PresenceWebSocketManager() {
    stop();
}

void PresenceWebSocketManager::start() {
    impl_->start();
}

void PresenceWebSocketManager::stop() {
    impl_->stop();
}

void PresenceWebSocketManager::end_session() {
    impl_->stop();
    impl_->forget_session();
}

void PresenceWebSocketManager::send_json(const Json& payload) {
    constexpr bool ASCII_ONLY = true;
    if (const auto run = impl_->current_run())
        run->outbox.put(payload.dump(-1, ' ', ASCII_ONLY, Json::error_handler_t::replace));
}

bool PresenceWebSocketManager::is_connected() const {
    const auto run = impl_->current_run();
    return run && run->is_connected;
}

}  // namespace varnok::services
