#pragma once

#include <filesystem>

#include "services/credvault/token_storage.h"

namespace varnok::services {

/// The pair in a Fernet-encrypted file, with its key in a second file beside it.
/// Both are readable by their owner only, and are replaced whole or not at all.
class DesktopTokenStorage final : public TokenStorage {
public:
    explicit DesktopTokenStorage(const std::filesystem::path& home);

    /// Never throws: a file that cannot be read is logged and counts as no tokens.
    TokenPair load() override;
    /// Also replaces a key file that holds no valid key.
    void save(const TokenPair& tokens) override;
    /// Leaves the key file in place.
    void clear() override;

private:
    std::string get_or_create_key() const;
    std::string create_key() const;

    std::filesystem::path key_path_;
    std::filesystem::path token_file_;
};

}  // namespace varnok::services
