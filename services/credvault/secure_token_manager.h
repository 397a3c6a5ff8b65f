#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

#include "services/credvault/token_storage.h"

namespace varnok::services {

/// The signed-in user's access and refresh tokens: kept, persisted, renewed and given up.
/// Safe to use from any thread; reading a token never waits for the network.
class SecureTokenManager {
public:
    /// An access token with less than this left is renewed.
    static constexpr std::chrono::seconds REFRESH_MARGIN{60};

    /// Loads the stored pair; starts signed out if that fails.
    explicit SecureTokenManager(std::string api_base_url,
                                std::unique_ptr<TokenStorage> storage = make_token_storage());

    /// Empty when there is none.
    std::string access_token() const;
    /// Empty when nobody is signed in.
    std::string get_refresh_token() const;
    TokenPair tokens() const;

    /// Throws when the storage fails, and then keeps the old pair.
    void save_tokens(std::string access, std::string refresh);
    /// Throws when the storage fails.
    void load_tokens();
    /// Throws when the storage fails; the pair has left memory all the same.
    void clear_tokens();

    /// Until the access token runs out: negative when past, zero without one.
    std::chrono::seconds get_remaining_time() const;
    bool is_expired() const;

    /// True when a usable access token is held or was obtained. Concurrent callers share one renewal.
    bool refresh_if_needed();
    /// Renews the access token now. Any failure signs out. Never throws.
    bool refresh_access_token();
    /// Tells the server and clears the pair, whatever the server says. Never throws.
    void logout();

    /// For the end of the program: ends the requests in flight and refuses later ones.
    /// A renewal ended this way has not failed, and the stored pair stays.
    void cancel_requests();

private:
    bool renew(const TokenPair& seen);
    void store(TokenPair tokens);  ///< Under `mutex_`.
    void sign_out(std::unique_lock<std::mutex> lock);
    void announce_logout(const std::string& refresh);

    const std::string api_base_url_;
    const std::unique_ptr<TokenStorage> storage_;
    std::stop_source stop_;

    std::mutex renewal_mutex_;  ///< Held across a renewal's requests; taken before `mutex_`.
    mutable std::mutex mutex_;  ///< Guards `tokens_` and the storage.
    TokenPair tokens_;
};

}  // namespace varnok::services
