/*
 * Keeps settings by section and key, and converts them from and to INI-style text. read adds to
 * what is already stored, and text writes the current state without the comments that were read.
 * Values are stored as text; get_int parses on each call.
 */
#include "platform/envprep/config_store.h"

#include <charconv>

#include "common/text.h"

namespace varnok::platform {

// A repeated key takes the last value. Entries before the first section header, or under an empty
// "[]", are dropped. Only the first equals sign splits, so "a = b=c" stores "b=c" under "a".
void ConfigStore::read(std::string_view text) {
    std::string section;
    for (const std::string& raw : split(text, '\n')) {
        const std::string line = trim(raw);
        if (line.starts_with('#') || line.starts_with(';')) continue;
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (const std::size_t equals = line.find('='); equals != line.npos && !section.empty())
            set(section, trim(line.substr(0, equals)), trim(line.substr(equals + 1)));
    }
}

std::string ConfigStore::text() const {
    std::string text;
    for (const auto& [section, entries] : sections_) {
        text += '[' + section + "]\n";
        // Trimming turns an empty value into "key =" with no trailing space, which read takes back
        // as empty.
        for (const auto& [key, value] : entries) text += trim(key + " = " + value) + '\n';
        text += '\n';
    }
    return text;
}

void ConfigStore::set(const std::string& section, const std::string& key, std::string value) {
    sections_[section][key] = std::move(value);
}

std::optional<std::string> ConfigStore::get(const std::string& section, const std::string& key) const {
    const auto entries = sections_.find(section);
    if (entries == sections_.end() || !entries->second.contains(key)) return std::nullopt;
    return entries->second.at(key);
}

std::optional<int> ConfigStore::get_int(const std::string& section, const std::string& key) const {
    std::string digits = trim(get(section, key).value_or(""));
    // std::from_chars accepts no leading plus, so one is removed. "+-5" keeps its plus and fails,
    // rather than being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The number must fill the whole text: "12ms", an empty or missing value and one too large for
    // int all give nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace varnok::platform
