/*
 * Runs the token manager against an in-memory fake of Android's keystore and encrypted
 * preferences. Each start_on call builds a new manager over the same FakeAndroid, so a pair that
 * one manager saves and the next one reports has passed through the fake's files map, as it would
 * across a restart. Edits gather in a copy and reach that map on apply, so an edit that is not
 * applied shows up as missing.
 */
#include <gmock/gmock.h>

#include "services/credvault/android_security.h"
#include "services/credvault/secure_token_manager.h"
#include "tests/support/main/log_capture.h"

namespace varnok::services {
namespace {

using Values = std::map<std::string, std::string>;

struct FakeAndroid : AndroidSecurity {
    struct Changes : Editor {
        // pending starts as a copy of the whole file, because apply replaces the file with it.
        // Entries the edit doesn't touch, such as "other", survive that way.
        explicit Changes(Values& file) : file(file), pending(file) {}
        void put_string(const std::string& key, const std::string& value) override { pending[key] = value; }
        void remove(const std::string& key) override { pending.erase(key); }
        void apply() override { file = pending; }

        Values& file;
        Values pending;
    };

    struct File : Preferences {
        explicit File(Values& values) : values(values) {}
        std::optional<std::string> get_string(const std::string& key) override {
            return values.contains(key) ? std::optional(values[key]) : std::nullopt;
        }
        std::unique_ptr<Editor> edit() override { return std::make_unique<Changes>(values); }

        Values& values;
    };

    std::string get_or_create_master_key(KeySpec) override {
        if (keystore_is_broken) throw std::runtime_error("KeyStoreException");
        return "master";
    }

    std::unique_ptr<Preferences> create_preferences(const std::string& name, const std::string& alias,
                                                    PrefKeyEncryptionScheme,
                                                    PrefValueEncryptionScheme) override {
        EXPECT_EQ(alias, "master");
        // files[name] creates an empty file on first use. File and Changes keep a reference to it,
        // which later insertions into a std::map leave valid.
        return std::make_unique<File>(files[name]);
    }

    std::map<std::string, Values> files;
    bool keystore_is_broken = false;
};

SecureTokenManager start_on(FakeAndroid& android) {
    return SecureTokenManager("", make_token_storage(platform::Platform::Android, {.android = &android}));
}

TEST(AndroidTokens, SurviveARestartAndLeaveOtherPreferencesAlone) {
    FakeAndroid android;
    Values& preferences = android.files["secure_prefs"] = {{"other", "kept"}};
    EXPECT_EQ(start_on(android).tokens(), TokenPair{});

    start_on(android).save_tokens("", "令牌");
    EXPECT_EQ(preferences, (Values{{"access_token", ""}, {"other", "kept"}, {"refresh_token", "令牌"}}));
    EXPECT_EQ(start_on(android).tokens(), (TokenPair{"", "令牌"}));

    start_on(android).clear_tokens();
    EXPECT_EQ(preferences, (Values{{"other", "kept"}}));
}

TEST(AndroidTokens, ABrokenKeystoreStartsSignedOutAndFailsSaves) {
    FakeAndroid android;
    start_on(android).save_tokens("access", "refresh");
    // The keystore breaks after a pair was saved, so the empty pair expected below comes from the
    // failed load and not from an empty file.
    android.keystore_is_broken = true;

    // The capture has to exist before start_on, since the load error is logged in there.
    const test::LogCapture log;
    SecureTokenManager manager = start_on(android);
    EXPECT_EQ(log.text(), "error Failed to load tokens: KeyStoreException\n");
    EXPECT_THROW(manager.save_tokens("new", "pair"), std::runtime_error);
    // The save that threw must not leave its pair behind in memory.
    EXPECT_EQ(manager.tokens(), TokenPair{});
}

}  // namespace
}  // namespace varnok::services
