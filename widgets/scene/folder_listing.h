#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varnok::ui {

struct FolderEntry {
    std::string name;
    std::filesystem::path path;
    bool is_folder = false;
    std::uintmax_t bytes = 0;
};

/// What a file list shows of an absolute `folder`: the way up (".."), its folders, and then its files that
/// match one of the `filters` ("*.png"; none lets all through). Case counts neither there nor in the order.
/// Hidden entries, and whatever cannot be read, are left out.
std::vector<FolderEntry> list_folder(const std::filesystem::path& folder,
                                     const std::vector<std::string>& filters);

}  // namespace varnok::ui
