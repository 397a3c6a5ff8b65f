#pragma once

#include "services/credvault/ios_keychain.h"
#include "services/credvault/keyed_token_storage.h"

namespace varnok::services {

/// The tokens as two keychain items of the service "Varnok".
class IOSTokenStorage final : public KeyedTokenStorage {
public:
    explicit IOSTokenStorage(KeychainServices& api);

private:
    void save_value(const std::string& key, const std::string& value) override;
    std::optional<std::string> load_value(const std::string& key) override;
    void clear_value(const std::string& key) override;

    IOSKeychain keychain_;
};

}  // namespace varnok::services
