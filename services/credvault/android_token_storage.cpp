/*
 * Carries out the keyed reads and writes of the base class on Android's encrypted preferences.
 * Each operation calls open() for itself, so no handle is held between calls, and whatever the
 * bridge throws passes through to the caller.
 */
#include "services/credvault/android_token_storage.h"

namespace varnok::services {

AndroidTokenStorage::AndroidTokenStorage(AndroidSecurity& security)
    : KeyedTokenStorage("access_token", "refresh_token"), security_(security) {}

void AndroidTokenStorage::save_value(const std::string& key, const std::string& value) {
    // Held in a local so that the preferences outlive their editor; locals are destroyed in
    // reverse order.
    const auto preferences = open();
    const auto editor = preferences->edit();
    editor->put_string(key, value);
    editor->apply();
}

std::optional<std::string> AndroidTokenStorage::load_value(const std::string& key) {
    return open()->get_string(key);
}

void AndroidTokenStorage::clear_value(const std::string& key) {
    const auto preferences = open();
    const auto editor = preferences->edit();
    editor->remove(key);
    editor->apply();
}

std::unique_ptr<AndroidSecurity::Preferences> AndroidTokenStorage::open() {
    const std::string alias = security_.get_or_create_master_key(AndroidSecurity::KeySpec::AES256_GCM_SPEC);
    // The file name and both schemes must stay as they are, or tokens saved earlier can no longer
    // be read.
    return security_.create_preferences("secure_prefs", alias,
                                        AndroidSecurity::PrefKeyEncryptionScheme::AES256_SIV,
                                        AndroidSecurity::PrefValueEncryptionScheme::AES256_GCM);
}

}  // namespace varnok::services
