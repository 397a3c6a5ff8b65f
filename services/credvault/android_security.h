#pragma once

#include <memory>
#include <optional>
#include <string>

namespace varnok::services {

/// What the token store needs of Android's encrypted preferences. The Android host implements it
/// over its Java bridge, with the application context, and throws what Java throws.
class AndroidSecurity {
public:
    enum class KeySpec { AES256_GCM_SPEC };
    enum class PrefKeyEncryptionScheme { AES256_SIV };
    enum class PrefValueEncryptionScheme { AES256_GCM };

    /// Changes take effect with `apply`, which does not wait for the disk.
    class Editor {
    public:
        virtual ~Editor() = default;
        virtual void put_string(const std::string& key, const std::string& value) = 0;
        virtual void remove(const std::string& key) = 0;
        virtual void apply() = 0;
    };

    class Preferences {
    public:
        virtual ~Preferences() = default;
        virtual std::optional<std::string> get_string(const std::string& key) = 0;
        virtual std::unique_ptr<Editor> edit() = 0;
    };

    virtual ~AndroidSecurity() = default;

    /// `MasterKeys.getOrCreate`: the alias of the key in the Android Keystore.
    virtual std::string get_or_create_master_key(KeySpec spec) = 0;
    /// `EncryptedSharedPreferences.create`.
    virtual std::unique_ptr<Preferences> create_preferences(const std::string& file_name,
                                                            const std::string& master_key_alias,
                                                            PrefKeyEncryptionScheme keys,
                                                            PrefValueEncryptionScheme values) = 0;
};

}  // namespace varnok::services
