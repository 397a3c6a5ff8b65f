/*
 * Tests the keychain wrapper directly, and the token manager on top of it, against the
 * reference-counting fake. The token tests go through start, which puts a new manager over the
 * same fake and so plays a restart. They compare the items left in the fake with what the managers
 * report, also when the keychain is locked or refuses a value.
 */
#include "services/credvault/ios_keychain.h"

#include "services/credvault/secure_token_manager.h"
#include "tests/services/credvault/fake_keychain.h"
#include "tests/support/main/log_capture.h"

namespace varnok::services {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Keychain : testing::Test {
    SecureTokenManager start() {
        return SecureTokenManager("", make_token_storage(platform::Platform::IOS, {.keychain = &api}));
    }

    // Declared before keychain and so destroyed after it: the leak check in the fake's destructor
    // runs once the wrapper has let go of its objects.
    FakeKeychain api;
    IOSKeychain keychain{api};
};

TEST_F(Keychain, ReplacesReadsAndDeletesItems) {
    EXPECT_EQ(keychain.get("name"), std::nullopt);
    // The second round stores over the first item. The fake answers DUPLICATE to a plain add, so
    // set has to replace.
    for (const std::string value : {"令牌", ""}) {
        EXPECT_TRUE(keychain.set("name", value));
        EXPECT_EQ(keychain.get("name"), value);
    }
    // Bytes that aren't valid UTF-8 are dropped: a lone 0xff, an overlong form, a surrogate and a
    // character cut off at the end.
    api.items["Varnok/name"] = "a\xff密\xc0\x80\xed\xa0\x80z\xe5\xaf";
    EXPECT_EQ(keychain.get("name"), "a密z");

    EXPECT_TRUE(keychain.delete_("name"));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(keychain.delete_("name"));
    EXPECT_THAT(api.items, testing::IsEmpty());
}

TEST_F(Keychain, FailsCleanlyWhenAnObjectOrAConstantCannotBeHad) {
    // Loses the first to the seventh object that set creates, one per round.
    for (int creation = 0; creation < 7; ++creation) {
        api.items = {{"Varnok/name", "old"}};
        api.failing_creation = creation;
        EXPECT_FALSE(keychain.set("name", "new")) << creation;

        api.items = {{"Varnok/name", "old"}};
        // Runs from 0 to 3 and starts over, so in round 5 the get loses its second object.
        api.failing_creation = creation % 4;
        EXPECT_FALSE(keychain.get("name")) << creation;
    }
    api.missing_constant = "kSecValueData";
    // The constants are looked up in the constructor, so a missing one shows there and not at the
    // first use.
    EXPECT_THROW(IOSKeychain{api}, std::runtime_error);
}

TEST_F(Keychain, HoldsTheTokensAcrossARestart) {
    api.items["Other/access"] = "kept";
    start().save_tokens("a", "r");
    EXPECT_THAT(api.items, ElementsAre(Pair("Other/access", "kept"), Pair("Varnok/access", "a"),
                                       Pair("Varnok/refresh", "r")));
    EXPECT_EQ(start().tokens(), (TokenPair{"a", "r"}));
    start().clear_tokens();
    EXPECT_THAT(api.items, ElementsAre(Pair("Other/access", "kept")));
}

TEST_F(Keychain, FailedSavesAndClearsAreReported) {
    SecureTokenManager manager = start();
    manager.save_tokens("a", "r");
    // The second value is refused after the first could have been written. The old pair must stand
    // both in memory and in the keychain.
    EXPECT_THROW(manager.save_tokens("half of a new pair", api.unstorable), std::runtime_error);
    EXPECT_EQ(manager.tokens(), (TokenPair{"a", "r"}));
    EXPECT_EQ(start().tokens(), (TokenPair{"a", "r"}));

    api.is_locked = true;
    EXPECT_EQ(keychain.get("access"), std::nullopt);
    EXPECT_THROW(manager.clear_tokens(), std::runtime_error);
    // The clear failed in the keychain, yet the manager has forgotten its pair.
    EXPECT_EQ(manager.tokens(), TokenPair{});

    const test::LogCapture log;
    // Meets the same locked keychain but logs the error where clear_tokens throws.
    manager.logout();
    EXPECT_THAT(log.text(), testing::StartsWith("error Failed to clear tokens: "));
}

}  // namespace
}  // namespace varnok::services
