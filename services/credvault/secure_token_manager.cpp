/*
 * Holds the token pair in memory beside a persistent copy and renews the access token over HTTP.
 * Readers copy the pair under `mutex_`, which a renewal leaves free while it waits for the server.
 * Since the pair may change meanwhile, renew() compares it with the one its caller saw, both
 * before sending and after the answer. A renewal that fails ends in sign_out(), which empties
 * memory and storage first and tells the server last.
 */
#include "services/credvault/secure_token_manager.h"

#include <stdexcept>
#include <utility>

#include "common/json.h"
#include "common/log.h"
#include "services/credvault/jwt.h"
#include "services/http/http.h"
#include "services/http/redact.h"

namespace varnok::services {
namespace {

constexpr std::chrono::seconds TIMEOUT{10};

std::chrono::seconds time_left(const std::string& access_token) {
    return remaining_time(access_token,
                          std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

bool is_usable(const TokenPair& tokens) {
    // A token with exactly 60 seconds left is still usable, one with 59 is not. An access token
    // that cannot be read as a JWT has a negative time left and is therefore renewed.
    return !tokens.refresh.empty() && time_left(tokens.access) >= SecureTokenManager::REFRESH_MARGIN;
}

/// The access token that a renewal's answer grants; empty when it grants none.
std::string granted_access(const http::Response& answer, const TokenPair& old) {
    // No answer and an unreadable one throw, while a refusal is logged here and gives the empty
    // text; renew() signs out in either case.
    if (!answer.answered()) throw std::runtime_error(answer.error);
    if (answer.status_code != 200) {
        LIB_LOG(err, "Token refresh failed: {} {}", answer.status_code,
                http::redact(answer.body, {old.access, old.refresh}));
        return {};
    }
    const Json body = parse_json(answer.body).value_or(Json());
    if (!body.is_object()) throw std::runtime_error("the answer is not a JSON object");
    return text_field(body, "access").value_or("");
}

}  // namespace

SecureTokenManager::SecureTokenManager(std::string api_base_url, std::unique_ptr<TokenStorage> storage)
    : api_base_url_(std::move(api_base_url)), storage_(std::move(storage)) {
    try {
        load_tokens();
    } catch (const std::exception& error) {
        LIB_LOG(err, "Failed to load tokens: {}", error.what());
    }
}

TokenPair SecureTokenManager::tokens() const {
    const std::scoped_lock lock(mutex_);
    return tokens_;
}

std::string SecureTokenManager::access_token() const {
    return tokens().access;
}

std::string SecureTokenManager::get_refresh_token() const {
    return tokens().refresh;
}

void SecureTokenManager::save_tokens(std::string access, std::string refresh) {
    const std::scoped_lock lock(mutex_);
    store({std::move(access), std::move(refresh)});
}

void SecureTokenManager::store(TokenPair tokens) {
    // The storage goes first because it may throw; memory changes only once the pair has been
    // written.
    storage_->save(tokens);
    tokens_ = std::move(tokens);
}

void SecureTokenManager::load_tokens() {
    const std::scoped_lock lock(mutex_);
    tokens_ = storage_->load();
}

void SecureTokenManager::clear_tokens() {
    const std::scoped_lock lock(mutex_);
    tokens_ = {};
    storage_->clear();
}

std::chrono::seconds SecureTokenManager::get_remaining_time() const {
    return time_left(access_token());
}

bool SecureTokenManager::is_expired() const {
    return get_remaining_time().count() <= 0;
}

bool SecureTokenManager::refresh_if_needed() {
    // One snapshot serves the whole decision and goes on to renew(), which can then tell whether
    // another thread has changed the pair since.
    const TokenPair seen = tokens();
    return !seen.refresh.empty() && (is_usable(seen) || renew(seen));
}

bool SecureTokenManager::refresh_access_token() {
    return renew(tokens());
}

bool SecureTokenManager::renew(const TokenPair& seen) {
    const std::scoped_lock renewing(renewal_mutex_);
    if (const TokenPair now = tokens(); now != seen)
        return !now.refresh.empty();  // Another thread renewed, signed in or signed out while we waited.

    const http::Response answer = http::post_json(api_base_url_ + "/token/refresh/",
                                                  {{"refresh", seen.refresh}}, TIMEOUT, stop_.get_token());
    if (answer.failure == http::Failure::cancelled) return false;

    std::unique_lock lock(mutex_);
    // The refresh token alone is compared: a renewal leaves it as it was, so a different one means
    // a new sign-in or a sign-out.
    if (tokens_.refresh != seen.refresh)
        return !tokens_.refresh.empty();  // The answer belongs to a sign-in that has ended.
    try {
        if (std::string access = granted_access(answer, seen); !access.empty()) {
            // Only the access token is replaced. An exception from the storage leads to the
            // sign-out below, just as a failed request does.
            store({std::move(access), seen.refresh});
            return true;
        }
    } catch (const std::exception& error) {
        LIB_LOG(err, "Exception during token refresh: {}", error.what());
    }
    LIB_LOG(info, " Refresh failed — logging out user.");
    // The lock is handed over still held, so no other thread can store a new pair between the
    // check above and the clearing.
    sign_out(std::move(lock));
    return false;
}

void SecureTokenManager::logout() {
    // Does not wait for a renewal in progress, as it leaves `renewal_mutex_` alone; that renewal
    // then finds its refresh token gone and drops the answer.
    sign_out(std::unique_lock(mutex_));
}

void SecureTokenManager::sign_out(std::unique_lock<std::mutex> lock) {
    // Cleared before the server is told, so that a sign-in made meanwhile stands.
    const std::string refresh = std::exchange(tokens_, {}).refresh;
    try {
        storage_->clear();
    } catch (const std::exception& error) {
        LIB_LOG(err, "Failed to clear tokens: {}", error.what());
    }
    // Released before the request, or every reader would wait for the server.
    lock.unlock();
    if (!refresh.empty()) announce_logout(refresh);
}

void SecureTokenManager::announce_logout(const std::string& refresh) {
    const http::Response answer =
        http::post_json(api_base_url_ + "/logout/", {{"refresh", refresh}}, TIMEOUT, stop_.get_token());
    if (!answer.answered())
        LIB_LOG(err, "Logout notification failed: {}", answer.error);
    else if (answer.status_code == 200)
        LIB_LOG(info, "Server acknowledged logout.");
    else
        LIB_LOG(warn, "Server logout failed (status {}).", answer.status_code);
}

void SecureTokenManager::cancel_requests() {
    stop_.request_stop();
}

}  // namespace varnok::services
