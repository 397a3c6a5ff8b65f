/*
 * Stores the token pair as a small JSON text, encrypted by Fernet, and reads it back. Saving
 * obtains a usable key before it encrypts; loading funnels every failure into one handler and
 * returns an empty pair.
 */
#include "services/credvault/desktop_token_storage.h"

#include <stdexcept>

#include "common/files.h"
#include "common/json.h"
#include "common/log.h"
#include "services/credvault/fernet.h"

namespace varnok::services {
namespace {

namespace fs = std::filesystem;

std::string read_whole(const fs::path& path) {
    std::optional<std::string> bytes = read_file(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

std::string to_plaintext(const TokenPair& tokens) {
    // Non-ASCII characters are escaped, and invalid UTF-8 is replaced where dump would otherwise
    // throw and make the save fail.
    const auto quoted = [](const std::string& token) {
        return Json(token).dump(-1, ' ', true, Json::error_handler_t::replace);
    };
    // Doubled braces are literal ones to fmt. Tokens a and b give {"access": "a", "refresh": "b"}.
    return fmt::format(R"({{"access": {}, "refresh": {}}})", quoted(tokens.access), quoted(tokens.refresh));
}

TokenPair from_plaintext(std::string_view plaintext) {
    const std::optional<Json> pair = parse_json(plaintext);
    if (!pair || !pair->is_object()) throw std::runtime_error("the file holds no JSON object");
    // A missing field becomes an empty token, so half a pair still loads.
    return {text_field(*pair, "access").value_or(""), text_field(*pair, "refresh").value_or("")};
}

}  // namespace

DesktopTokenStorage::DesktopTokenStorage(const fs::path& home)
    : key_path_(home / ".secure_tokens.key"), token_file_(home / ".secure_tokens.dat") {}

TokenPair DesktopTokenStorage::load() {
    // The existence check is inside the try as well, because it can throw on a file system error.
    try {
        if (fs::exists(token_file_))
            return from_plaintext(Fernet(get_or_create_key()).decrypt(read_whole(token_file_)));
    } catch (const std::exception& error) {
        LIB_LOG(err, "Failed to load desktop tokens: {}", error.what());
    }
    return {};
}

void DesktopTokenStorage::save(const TokenPair& tokens) {
    std::string key = get_or_create_key();
    // The Fernet constructor would throw on a damaged key, and saving would then fail every time.
    // Nothing of value is lost with the old key, since the token file it belongs to is replaced
    // next.
    if (!Fernet::is_valid_key(key)) key = create_key();
    atomic_write_bytes(token_file_, Fernet(key).encrypt(to_plaintext(tokens)));
}

void DesktopTokenStorage::clear() {
    // A file that is already absent is no error for remove; other failures throw.
    fs::remove(token_file_);
}

// A key read from disk is returned unchecked: save tests it, and load leaves that to the Fernet
// constructor.
std::string DesktopTokenStorage::get_or_create_key() const {
    return fs::exists(key_path_) ? read_whole(key_path_) : create_key();
}

std::string DesktopTokenStorage::create_key() const {
    std::string key = Fernet::generate_key();
    atomic_write_bytes(key_path_, key);
    return key;
}

}  // namespace varnok::services
