/*
 * Loads, saves and clears a pair of tokens one value at a time through a subclass's virtual
 * functions, and makes up for the lack of a joint write by putting the earlier pair back.
 */
#include "services/credvault/keyed_token_storage.h"

#include <exception>

namespace varnok::services {

KeyedTokenStorage::KeyedTokenStorage(std::string access_key, std::string refresh_key)
    : access_key_(std::move(access_key)), refresh_key_(std::move(refresh_key)) {}

TokenPair KeyedTokenStorage::load() {
    return {load_value(access_key_).value_or(""), load_value(refresh_key_).value_or("")};
}

void KeyedTokenStorage::save(const TokenPair& tokens) {
    // Read before the first write; if this throws, nothing has been changed.
    const TokenPair old = load();
    try {
        save_value(access_key_, tokens.access);
        save_value(refresh_key_, tokens.refresh);
    } catch (const std::exception&) {
        // Both are put back, since the first may have been written before the second failed.
        restore(access_key_, old.access);
        restore(refresh_key_, old.refresh);
        throw;
    }
}

void KeyedTokenStorage::restore(const std::string& key, const std::string& value) {
    try {
        save_value(key, value);
    } catch (const std::exception&) {
        // The failure that called for this is the one to report.
    }
}

void KeyedTokenStorage::clear() {
    try {
        clear_value(access_key_);
    } catch (const std::exception&) {
        // If this throws as well, its exception takes the place of the first.
        clear_value(refresh_key_);
        throw;
    }
    clear_value(refresh_key_);
}

}  // namespace varnok::services
