#include "widgets/scene/folder_listing.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>

#include "common/text.h"

namespace varnok::ui {
namespace {

namespace fs = std::filesystem;

bool matches(const std::string& name, const std::vector<std::string>& filters) {
    return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
               return fnmatch(filter.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
           });
}

bool comes_before(const FolderEntry& a, const FolderEntry& b) {
    if (a.is_folder != b.is_folder) return a.is_folder;
    const int order = strverscmp(to_lower(a.name).c_str(), to_lower(b.name).c_str());  // 2 before 10.
    return order != 0 ? order < 0 : a.name < b.name;
}

}  // namespace

std::vector<FolderEntry> list_folder(const fs::path& folder, const std::vector<std::string>& filters) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        const std::string name = item->path().filename();
        if (name.starts_with('.')) continue;

        std::error_code unreadable;
        if (item->is_directory(unreadable)) {
            entries.push_back({name, item->path(), true});
        } else if (matches(name, filters)) {
            const std::uintmax_t bytes = item->file_size(unreadable);  // Fails for all but regular files.
            if (!unreadable) entries.push_back({name, item->path(), false, bytes});
        }
    }
    std::ranges::sort(entries, comes_before);
    if (folder.has_relative_path()) entries.insert(entries.begin(), {"..", folder.parent_path(), true});
    return entries;
}

}  // namespace varnok::ui
