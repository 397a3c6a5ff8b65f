#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/resfinder/base_dir.h"

namespace varnok::platform {

/// Its message names the places tried and lists the folder in which the file was expected.
struct AssetNotFound : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Finds the read-only files that ship with the game. The const members are safe from any thread.
class Resources {
public:
    explicit Resources(ProcessLayout layout = ProcessLayout::of_this_process());

    /// Registers the base, its resource folders and `extra_paths` for searching, so that a bare name
    /// such as "avatar_1.png" is found too.
    void init_resource_paths(const std::vector<std::filesystem::path>& extra_paths = {});

    const std::filesystem::path& base() const { return base_; }

    /// The resolved path of `parts` under the base. It need not exist.
    std::filesystem::path join(const std::filesystem::path& parts = {}) const;

    /// The existing file for a key ("data/VERSION") or an absolute path. A web address is returned as it is.
    std::optional<std::string> find(const std::filesystem::path& relpath) const;

    /// As `find`, but throws AssetNotFound.
    std::string must_find(const std::filesystem::path& relpath) const;

private:
    ProcessLayout layout_;
    std::filesystem::path base_;
    std::vector<std::filesystem::path> search_path_;
};

}  // namespace varnok::platform
