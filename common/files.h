#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

/// The bytes of a regular file; nothing when it cannot be read or holds more than `max_bytes`.
std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes = 64 << 20);

/// Replaces the file so that a crash or a power cut leaves the old content or the new, never a mixture. Only
/// its owner can read it, from the moment it exists. The temporary file beside it has a name that
/// `is_unfinished_write` knows. Throws std::system_error, and then leaves nothing behind; the file keeps its
/// old content unless only the last step, making the new name durable, failed.
void atomic_write_bytes(const std::filesystem::path& path, std::string_view bytes);

/// Swaps two files of one folder in a single step, so that a crash leaves both as they were or both swapped.
/// False, with nothing changed, where either is missing or the file system cannot; throws std::system_error
/// when only making the swap durable failed.
bool exchange_files(const std::filesystem::path& first, const std::filesystem::path& second);

/// Whether a file of this name is a temporary file of `atomic_write_bytes`: for "params.pkl",
/// ".params.pkl~varnok-unfinished-" and six letters or digits, a form that nobody gives a file of their own.
/// One that a crash has left may be removed; one that is being written may not.
bool is_unfinished_write(std::string_view file_name);

}  // namespace varnok
