#include "platform/resfinder/resources.h"

#include <fmt/format.h>

#include <set>

#include "platform/resfinder/asset_key.h"
#include "platform/resfinder/paths.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SUBDIRS[] = {PACKAGE_NAME, "fonts", "images",  "cards", "avatars",
                                        "bgmusic",    "sound", "locales", "data",  "logs"};

std::string listing(const fs::path& directory) try {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename());
    return fmt::to_string(fmt::join(names, ", "));
} catch (const fs::filesystem_error&) {
    return "<unreadable>";
}

}  // namespace

Resources::Resources(ProcessLayout layout) : layout_(std::move(layout)), base_(get_base_dir(layout_)) {}

void Resources::init_resource_paths(const std::vector<fs::path>& extra_paths) {
    search_path_.push_back(base_);
    for (const std::string_view name : SUBDIRS) search_path_.push_back(base_ / name);
    if (const fs::path& bundle = layout_.bundle_dir; !bundle.empty())
        search_path_.insert(search_path_.end(),
                            {bundle, bundle / "_internal", bundle / "_internal" / PACKAGE_NAME});
    search_path_.push_back(layout_.executable_dir);
    search_path_.insert(search_path_.end(), extra_paths.begin(), extra_paths.end());
}

fs::path Resources::join(const fs::path& parts) const {
    return resolved(base_ / parts);
}

std::optional<std::string> Resources::find(const fs::path& relpath) const {
    if (relpath.is_absolute() && path_exists(relpath)) return relpath;
    const std::string key = normalize(relpath.string());
    if (key.starts_with("http")) return key;

    std::vector<fs::path> places;
    if (relpath.is_relative())
        for (const fs::path& directory : search_path_) places.push_back(directory / relpath);
    places.insert(places.end(), {base_ / key, base_.parent_path() / key});
    if (layout_.platform == Platform::IOS)
        for (const fs::path& entry : layout_.module_search_list)
            if (entry.filename() == IOS_PACKAGES_DIR) places.push_back(entry / PACKAGE_NAME / key);

    const auto place = std::ranges::find_if(places, path_exists);
    return place == places.end() ? std::nullopt : std::optional(resolved(*place).string());
}

std::string Resources::must_find(const fs::path& relpath) const {
    if (auto path = find(relpath)) return *path;
    const std::string key = normalize(relpath.string());
    const fs::path expected = join(key);
    throw AssetNotFound(fmt::format("Asset not found: {}\nAlso tried: {}\nDirectory contents of {}:\n{}",
                                    expected.string(), resolved(base_.parent_path() / key).string(),
                                    expected.parent_path().string(), listing(expected.parent_path())));
}

}  // namespace varnok::platform
