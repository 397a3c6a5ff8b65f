#pragma once

#include "services/credvault/android_security.h"
#include "services/credvault/keyed_token_storage.h"

namespace varnok::services {

/// The tokens in Android's encrypted preferences, which are opened afresh for every operation.
class AndroidTokenStorage final : public KeyedTokenStorage {
public:
    explicit AndroidTokenStorage(AndroidSecurity& security);

private:
    void save_value(const std::string& key, const std::string& value) override;
    std::optional<std::string> load_value(const std::string& key) override;
    void clear_value(const std::string& key) override;

    std::unique_ptr<AndroidSecurity::Preferences> open();

    AndroidSecurity& security_;
};

}  // namespace varnok::services
