#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varnok::platform {

/// The entries of an INI file, all kept as text.
class ConfigStore {
public:
    /// Adds the entries of `text` to those held. Lines that make no sense are skipped.
    void read(std::string_view text);
    std::string text() const;

    void set(const std::string& section, const std::string& key, std::string value);
    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    /// Nothing unless the entry is a whole number in decimal, with one sign at most.
    std::optional<int> get_int(const std::string& section, const std::string& key) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace varnok::platform
