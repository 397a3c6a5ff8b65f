#pragma once

#include <filesystem>

namespace varnok {

/// The folder from which the program's own libraries were loaded at start-up.
std::filesystem::path own_library_dir();

/// The address of `symbol` in "lib<library>.so" of `folder`, and nowhere else. The library is loaded at the
/// first call and never unloaded. Null, and logged, when either is missing or unusable.
void* load_symbol(const std::filesystem::path& folder, const char* library, const char* symbol);

template <typename Factory>
Factory* load_factory(const std::filesystem::path& folder, const char* library, const char* symbol) {
    return reinterpret_cast<Factory*>(load_symbol(folder, library, symbol));
}

}  // namespace varnok
