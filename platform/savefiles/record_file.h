#pragma once

#include <filesystem>

#include "common/json.h"

/// A record on disk is `{"format": 1, "record": ...}`: data only, so loading one runs nothing.
namespace varnok::platform {

/// Replaces the file atomically, making its folder if need be. On failure it throws, and the old record
/// stays.
void save_record(const Json& obj, const std::filesystem::path& path);

/// The record, or `fallback` when the file is missing, damaged, too large or of another format.
Json load_record(const std::filesystem::path& path, Json fallback = nullptr);

}  // namespace varnok::platform
