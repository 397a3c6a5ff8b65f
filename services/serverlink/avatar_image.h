#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace varnok::services {

/// A picture whose file is larger than this is shrunk before the upload.
inline constexpr std::uintmax_t ONE_MB = 1'000'000;

/// The picture as an RGBA PNG, fitted into 512 × 512 if its file is larger than `ONE_MB`.
/// Throws `std::runtime_error` when the file cannot be read as a picture.
std::string encode_avatar(const std::filesystem::path& file_path);

}  // namespace varnok::services
