#include "platform/resfinder/base_dir.h"

#include <dlfcn.h>

#include <algorithm>

#include "platform/resfinder/paths.h"
#include "platform/system/environment.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view INTERNAL = "_internal";
constexpr std::string_view ASSET_MARKERS[] = {"fonts",   "images", "cards",  "avatars",
                                              "bgmusic", "sound",  "locales"};

class CandidateList {
public:
    void add(std::initializer_list<fs::path> directories) {
        for (const fs::path& directory : directories)
            if (std::ranges::find(list_, directory) == list_.end()) list_.push_back(directory);
    }

    void add_package(const fs::path& root) {
        add({root / INTERNAL / PACKAGE_NAME, root / INTERNAL, root / PACKAGE_NAME, root});
    }

    void add_macos_bundle(const fs::path& executable_dir) {
        fs::path macos;
        for (const fs::path& component : executable_dir) {
            macos /= component;
            if (component != "MacOS") continue;
            const fs::path resources = macos.parent_path() / "Resources";
            add({macos / INTERNAL / PACKAGE_NAME, macos / INTERNAL, macos / PACKAGE_NAME});
            add({resources / PACKAGE_NAME, resources / INTERNAL / PACKAGE_NAME, resources / INTERNAL,
                 resources});
            return;
        }
    }

    void add_ios_app(const ProcessLayout& layout) {
        for (const fs::path& entry : layout.module_search_list) {
            if (entry.filename() == IOS_PACKAGES_DIR) add({entry / PACKAGE_NAME, entry});
            if (entry.filename() == PACKAGE_NAME) add({entry});
        }
        const fs::path packages = layout.executable_dir / "lib" / IOS_RUNTIME_DIR / IOS_PACKAGES_DIR;
        add({packages / PACKAGE_NAME, packages});
    }

    void add_appimage(const fs::path& appimage) {
        const fs::path folder = resolved(appimage).parent_path();
        const fs::path root = folder / "usr/lib/varnok";
        add({root / INTERNAL / PACKAGE_NAME, root / INTERNAL, root, folder});
    }

    std::vector<fs::path> take() { return std::move(list_); }

private:
    std::vector<fs::path> list_;
};

bool holds_assets(const fs::path& directory) {
    return std::ranges::any_of(ASSET_MARKERS, [&](auto marker) { return path_exists(directory / marker); });
}

fs::path this_library() {
    Dl_info library{};
    return dladdr(ASSET_MARKERS, &library) ? library.dli_fname : "";
}

}  // namespace

ProcessLayout ProcessLayout::of_this_process() {
    std::error_code ignored;
    return {.executable_dir = resolved("/proc/self/exe").parent_path(),
            .library_dir = resolved(this_library()).parent_path(),
            .working_dir = fs::current_path(ignored),
            .appimage = get_env("APPIMAGE")};
}

std::vector<fs::path> candidates(const ProcessLayout& layout) {
    CandidateList list;
    if (!layout.bundle_dir.empty()) list.add_package(layout.bundle_dir);
    list.add_package(layout.executable_dir);
    list.add_macos_bundle(layout.executable_dir);
    if (layout.platform == Platform::IOS) list.add_ios_app(layout);
    list.add({layout.library_dir, layout.library_dir / PACKAGE_NAME, layout.working_dir});
    if (!layout.appimage.empty()) list.add_appimage(layout.appimage);
    return list.take();
}

fs::path get_base_dir(const ProcessLayout& layout) {
    const std::vector<fs::path> list = candidates(layout);
    std::error_code ignored;
    for (const fs::path& candidate : list) {
        if (is_directory(candidate / PACKAGE_NAME, ignored)) return resolved(candidate / PACKAGE_NAME);
        if (candidate.filename() == PACKAGE_NAME && is_directory(candidate, ignored))
            return resolved(candidate);
    }
    const auto with_assets = std::ranges::find_if(list, holds_assets);
    return resolved(with_assets != list.end() ? *with_assets : layout.library_dir);
}

bool existing(const fs::path& directory) {
    return holds_assets(directory) || path_exists(directory / "data") ||
           path_exists(directory / PACKAGE_NAME);
}

}  // namespace varnok::platform
