/*
 * Keeps each token as one keychain item: the base class decides which key is written, read or
 * cleared and in what order, while these overrides turn a false result into the exception that its
 * roll-back relies on.
 */
#include "services/credvault/ios_token_storage.h"

#include <stdexcept>

namespace varnok::services {

IOSTokenStorage::IOSTokenStorage(KeychainServices& api)
    : KeyedTokenStorage("access", "refresh"), keychain_(api) {}

void IOSTokenStorage::save_value(const std::string& key, const std::string& value) {
    if (!keychain_.set(key, value))
        throw std::runtime_error("the keychain did not store the " + key + " token");
}

std::optional<std::string> IOSTokenStorage::load_value(const std::string& key) {
    return keychain_.get(key);
}

void IOSTokenStorage::clear_value(const std::string& key) {
    if (!keychain_.delete_(key))
        throw std::runtime_error("the keychain did not delete the " + key + " token");
}

}  // namespace varnok::services
