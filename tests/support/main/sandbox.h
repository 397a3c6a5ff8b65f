#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

/// Every test starts in a new, empty HOME, with no display, no sound card and only loopback addresses.
/// What it does to the environment is undone afterwards.
namespace varnok::test {

std::filesystem::path home_dir();

/// The root of the checkout, and the folder that holds the built programs.
std::filesystem::path source_dir();
std::filesystem::path program_dir();

/// Makes the folders on the way.
void write_file(const std::filesystem::path& path, std::string_view bytes);

/// Runs `write` in a process that is killed as soon as it has written 4 KiB into a file, as a crash in
/// mid-save would be, and answers the one file that this left in `folder`.
std::filesystem::path left_by_a_killed_write(const std::filesystem::path& folder,
                                             const std::function<void()>& write);

/// An executable shell script `name` in a folder at the front of PATH.
void stub_command(std::string_view name, std::string_view script);

}  // namespace varnok::test
