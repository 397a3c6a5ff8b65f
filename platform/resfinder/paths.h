#pragma once

#include <filesystem>

/// File-system questions that answer instead of throwing.
namespace varnok::platform {

inline bool path_exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return exists(path, ignored);
}

/// Absolute, with links followed as far as they exist, and without a trailing separator.
inline std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code error;
    auto result = weakly_canonical(absolute(path, error), error);
    if (error) result = path.lexically_normal();
    return result.has_filename() ? result : result.parent_path();
}

}  // namespace varnok::platform
