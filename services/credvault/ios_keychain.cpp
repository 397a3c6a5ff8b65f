/*
 * Reads, replaces and deletes single keychain items through the KeychainServices interface. Each
 * operation starts from base_query, which names the item by class, service and account, and then
 * adds what it needs itself. Objects obtained from the interface are wrapped in Owned at once, so
 * that early returns release them too.
 */
#include "services/credvault/ios_keychain.h"

#include <stdexcept>

#include "common/text.h"

namespace varnok::services {
namespace {

CFTypeRef required(CFTypeRef constant, const std::string& name) {
    if (!constant) throw std::runtime_error("the framework constant " + name + " is missing");
    return constant;
}

}  // namespace

// The constant members are initialised by calls that use api_, so api_ must stay declared ahead of
// them. If a constant is missing, the exception leaves this constructor and no half-filled object
// exists.
IOSKeychain::IOSKeychain(KeychainServices& api, std::string service)
    : api_(api), service_(std::move(service)) {}

std::optional<std::string> IOSKeychain::get(const std::string& account) {
    const Owned query = base_query(account);
    if (!query) return std::nullopt;
    // Asks for the stored bytes themselves; the limit below makes the result one object and not an
    // array.
    api_.dict_set(query.get(), kSecReturnData, kCFBooleanTrue);
    api_.dict_set(query.get(), kSecMatchLimit, kSecMatchLimitOne);

    CFTypeRef result = nullptr;
    const OSStatus status = api_.item_copy_matching(query.get(), &result);
    // Taken into ownership before the status is looked at, so both returns release it. A null
    // result is harmless, as unique_ptr does not call its deleter for null.
    const Owned data = own(result);
    if (status != errSecSuccess || !data) return std::nullopt;
    return drop_invalid_utf8(api_.data_bytes(data.get()));
}

bool IOSKeychain::set(const std::string& account, const std::string& value) {
    delete_(account);  // Should this fail, the keychain refuses the new item as a duplicate.

    const Owned item = base_query(account);
    const Owned data = own(api_.data_create(value));
    // The old item has been deleted by now, so a false from here on does not bring its value back.
    if (!item || !data) return false;
    api_.dict_set(item.get(), kSecValueData, data.get());
    return api_.item_add(item.get()) == errSecSuccess;
}

bool IOSKeychain::delete_(const std::string& account) {
    const Owned query = base_query(account);
    if (!query) return false;
    const OSStatus status = api_.item_delete(query.get());
    // A missing item counts as success, which lets set call this for an account that has no item
    // yet.
    return status == errSecSuccess || status == errSecItemNotFound;
}

IOSKeychain::Owned IOSKeychain::base_query(const std::string& account) {
    Owned query = own(api_.dict_create());
    const Owned service_name = own(api_.string_create(service_.c_str(), kCFStringEncodingUTF8));
    const Owned account_name = own(api_.string_create(account.c_str(), kCFStringEncodingUTF8));
    // Checked together after all three attempts; those that were created are released on return.
    if (!query || !service_name || !account_name) return own(nullptr);
    api_.dict_set(query.get(), kSecClass, kSecClassGenericPassword);
    api_.dict_set(query.get(), kSecAttrService, service_name.get());
    api_.dict_set(query.get(), kSecAttrAccount, account_name.get());
    return query;
}

CFTypeRef IOSKeychain::sec_const(const std::string& name) const {
    return required(api_.sec_const(name), name);
}

CFTypeRef IOSKeychain::cf_const(const std::string& name) const {
    return required(api_.cf_const(name), name);
}

}  // namespace varnok::services
