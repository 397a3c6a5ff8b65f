/*
 * Resolves a name with a finder that is set up on the first call and shared by later ones. A match
 * that is not a regular file, such as a directory, counts as none.
 */
#include "widgets/scene/resource_file.h"

#include "platform/resfinder/resources.h"

namespace varnok::ui {
namespace {

platform::Resources shipped_resources() {
    platform::Resources resources;
    resources.init_resource_paths();
    return resources;
}

}  // namespace

std::optional<std::filesystem::path> resource_file(const std::string& name) {
    static const platform::Resources resources = shipped_resources();
    std::error_code ignored;
    const auto found = resources.find(name);
    if (found && std::filesystem::is_regular_file(*found, ignored)) return *found;
    return std::nullopt;
}

}  // namespace varnok::ui
