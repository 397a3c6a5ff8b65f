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
/// its owner can read it, from the moment it exists. The temporary file beside it is named `path` followed by
/// "." and six letters or digits. Throws std::system_error, and then leaves nothing behind; the file keeps
/// its old content unless only the last step, making the new name durable, failed.
void atomic_write_bytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace varnok
