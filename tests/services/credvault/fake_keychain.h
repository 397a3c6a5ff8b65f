/*
 * Implements the keychain interface in memory with reference counts, so that tests see what is
 * stored as well as how objects are handled. Created objects sit in a deque and their addresses go
 * out as CFTypeRef; live turns such a reference back into an Object and throws if it is null or
 * its count has run out. A dictionary is an Object whose entries point at others, and the item
 * calls read service, account and value from it.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "services/credvault/keychain_services.h"

namespace varnok::services {

/// A keychain in memory that fails the test when an object is null, used after its last release, or leaked.
class FakeKeychain : public KeychainServices {
public:
    static constexpr OSStatus DUPLICATE = -25299;
    static constexpr OSStatus LOCKED = -25308;

    std::map<std::string, std::string> items;  ///< By "service/account".
    bool is_locked = false;
    // item_add refuses an item with this value, which lets a test fail one half of a save.
    std::string unstorable = "unstorable";
    std::string missing_constant;
    int failing_creation = -1;  ///< Counts down; the creation that finds 0 gives null.

    ~FakeKeychain() override {
        // Constants are left out: they hold their first reference for as long as the fake lives.
        for (const Object& object : objects_) EXPECT_EQ(object.references, 0) << "leaked: " << object.text;
    }

    CFTypeRef sec_const(const std::string& name) override { return constant(name, "kSec"); }
    CFTypeRef cf_const(const std::string& name) override { return constant(name, "kCF"); }
    CFTypeRef string_create(const char* text, std::uint32_t) override { return create(text); }
    CFTypeRef data_create(std::string_view bytes) override { return create(bytes); }
    CFTypeRef dict_create() override { return create("dictionary"); }
    std::string_view data_bytes(CFTypeRef data) override { return live(data).text; }

    void dict_set(CFTypeRef dictionary, CFTypeRef key, CFTypeRef value) override {
        // The key's text is copied, so the dictionary doesn't retain the key. It does retain the
        // value, and the caller still has to release its own reference.
        live(dictionary).entries[live(key).text] = value;
        ++live(value).references;
    }

    void release(CFTypeRef reference) override {
        Object& object = live(reference);
        if (--object.references > 0) return;
        // A constant may be retained and released by dictionaries, going from 1 to 2 and back.
        // Reaching 0 means somebody released a reference they didn't own.
        EXPECT_FALSE(constants_.contains(object.text)) << "released a constant";
        for (const auto& [key, value] : object.entries) release(value);
    }

    OSStatus item_copy_matching(CFTypeRef query, CFTypeRef* result) override {
        EXPECT_EQ(entry(query, "kSecReturnData"), "kCFBooleanTrue");
        EXPECT_EQ(entry(query, "kSecMatchLimit"), "kSecMatchLimitOne");
        if (is_locked) return LOCKED;
        if (!items.contains(name_in(query))) return errSecItemNotFound;
        *result = create(items[name_in(query)]);
        // The status is success even if failing_creation has just made the result null, so a
        // caller must look at both.
        return errSecSuccess;
    }

    OSStatus item_add(CFTypeRef attributes) override {
        const std::string value = entry(attributes, "kSecValueData");
        if (is_locked || value == unstorable) return LOCKED;
        // emplace leaves an existing item as it is, so storing over one fails with DUPLICATE until
        // it has been deleted.
        return items.emplace(name_in(attributes), value).second ? errSecSuccess : DUPLICATE;
    }

    OSStatus item_delete(CFTypeRef query) override {
        if (is_locked) return LOCKED;
        return items.erase(name_in(query)) != 0 ? errSecSuccess : errSecItemNotFound;
    }

private:
    struct Object {
        std::string text;
        int references = 1;
        std::map<std::string, CFTypeRef> entries;
    };

    static Object& live(CFTypeRef reference) {
        auto* object = static_cast<Object*>(const_cast<void*>(reference));
        if (!object || object->references <= 0) throw std::logic_error("a null or released object was used");
        return *object;
    }

    static std::string entry(CFTypeRef dictionary, const std::string& key) {
        // at throws std::out_of_range if the query lacks the key.
        return live(live(dictionary).entries.at(key)).text;
    }

    static std::string name_in(CFTypeRef query) {
        EXPECT_EQ(entry(query, "kSecClass"), "kSecClassGenericPassword");
        return entry(query, "kSecAttrService") + "/" + entry(query, "kSecAttrAccount");
    }

    CFTypeRef constant(const std::string& name, std::string_view prefix) {
        // The prefix catches a constant asked for through the wrong one of the two lookups.
        if (name == missing_constant || !name.starts_with(prefix)) return nullptr;
        // Asking again for a name gives the same object, and map nodes don't move, so the address
        // stays good.
        return &constants_.try_emplace(name, Object{name}).first->second;
    }

    CFTypeRef create(std::string_view text) {
        // With failing_creation at 2, two creations succeed, the third gives null and the counter
        // stands at -1, so later ones succeed again. A deque's emplace_back doesn't move its
        // elements, which keeps the addresses handed out valid.
        return failing_creation-- == 0 ? nullptr : &objects_.emplace_back(Object{std::string(text)});
    }

    std::map<std::string, Object> constants_;
    std::deque<Object> objects_;
};

}  // namespace varnok::services
