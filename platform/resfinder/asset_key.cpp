#include "platform/resfinder/asset_key.h"

#include <algorithm>

#include "common/text.h"
#include "platform/resfinder/base_dir.h"

namespace varnok::platform {
namespace {

bool has_drive(std::string_view path) {
    if (path.size() < 3 || path.substr(1, 2) != ":/") return false;
    return (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
}

}  // namespace

std::string to_posix_str(std::string_view path) {
    std::string text = replace_all(path, "\\", "/");
    const auto repeats = std::ranges::unique(text, [](char a, char b) { return a == '/' && b == '/'; });
    text.erase(repeats.begin(), repeats.end());
    return trim(text);
}

std::string normalize(std::string_view rel_or_abs) {
    if (rel_or_abs.starts_with("http")) return std::string(rel_or_abs);
    const std::string path = to_posix_str(rel_or_abs);
    if (!path.starts_with('/') && !has_drive(path)) return path;

    const std::string package = '/' + std::string(PACKAGE_NAME) + '/';
    if (const std::size_t at = (path + '/').find(package); at != path.npos)
        return path.substr(std::min(at + package.size(), path.size()));
    return path.starts_with('/') ? path.substr(1) : path;
}

}  // namespace varnok::platform
