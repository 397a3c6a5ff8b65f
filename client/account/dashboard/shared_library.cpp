#include "client/account/dashboard/shared_library.h"

#include <dlfcn.h>

#include "common/log.h"
#include "platform/resfinder/base_dir.h"

namespace varnok {

std::filesystem::path own_library_dir() {
    return platform::ProcessLayout::of_this_process().library_dir;
}

void* load_symbol(const std::filesystem::path& folder, const char* library, const char* symbol) {
    // Absolute, because the loader would look for a bare name in other folders too.
    const auto file = std::filesystem::absolute(folder / fmt::format("lib{}.so", library));
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = handle ? dlsym(handle, symbol) : nullptr;
    if (!address) {
        const char* reason = dlerror();
        APP_LOG(err, "Failed to load {}: {}", library, reason ? reason : "no entry point");
    }
    return address;
}

}  // namespace varnok
