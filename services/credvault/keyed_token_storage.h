#pragma once

#include <optional>

#include "services/credvault/token_storage.h"

namespace varnok::services {

/// A storage that keeps each token under a name of its own, the access token first.
class KeyedTokenStorage : public TokenStorage {
public:
    TokenPair load() final;
    /// After a failure the old pair is put back as far as possible, so that two sign-ins never mix.
    void save(const TokenPair& tokens) final;
    /// Tries both tokens even when the first fails.
    void clear() final;

protected:
    KeyedTokenStorage(std::string access_key, std::string refresh_key);

private:
    virtual void save_value(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> load_value(const std::string& key) = 0;
    virtual void clear_value(const std::string& key) = 0;

    void restore(const std::string& key, const std::string& value);

    std::string access_key_;
    std::string refresh_key_;
};

}  // namespace varnok::services
