#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/system/platform.h"

/// Choosing the directory that holds the shipped resources, however the program was packaged.
namespace varnok::platform {

constexpr std::string_view PACKAGE_NAME = "VarnokCode";

/// In an iOS app the packages lie in lib/<IOS_RUNTIME_DIR>/<IOS_PACKAGES_DIR>.
constexpr std::string_view IOS_RUNTIME_DIR = "varnok-1";
constexpr std::string_view IOS_PACKAGES_DIR = "packages";

/// The facts of a running process that the choice depends on. Empty paths are absent.
struct ProcessLayout {
    Platform platform = THIS_PLATFORM;
    std::filesystem::path bundle_dir;  ///< Where a self-contained package reports its contents to be.
    std::filesystem::path executable_dir;
    std::filesystem::path library_dir;  ///< Where this library was loaded from.
    std::filesystem::path working_dir;
    std::filesystem::path appimage;                         ///< The AppImage file that is running.
    std::vector<std::filesystem::path> module_search_list;  ///< iOS only.

    static ProcessLayout of_this_process();
};

/// Where the resources may lie, best first, without repeats. None of them need exist.
std::vector<std::filesystem::path> candidates(const ProcessLayout& layout);

/// The first package directory among the candidates, else the first that holds a resource folder,
/// else the library's own directory.
std::filesystem::path get_base_dir(const ProcessLayout& layout);

/// Whether `directory` holds a resource folder or the package directory.
bool existing(const std::filesystem::path& directory);

}  // namespace varnok::platform
