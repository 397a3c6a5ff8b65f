#pragma once

#include <filesystem>
#include <string_view>

#include "platform/resfinder/resources.h"

namespace varnok {

constexpr std::string_view SOUND_FILE_EXT = ".ogg";

/// Where the resources are. The files exist; the folders were not checked.
struct Resources {
    platform::Resources finder;

    std::filesystem::path font_regular;
    std::filesystem::path font_bold;

    std::filesystem::path card_path;
    std::filesystem::path img_path;
    std::filesystem::path avatar_path;
    std::filesystem::path sound_path;
    std::filesystem::path bgmusic_path;

    std::filesystem::path language_file_eng;
    std::filesystem::path language_file_chn;
    std::filesystem::path language_file;  ///< Maps each caption to the same in the other language.
    std::filesystem::path icon_file;
    std::filesystem::path EMPTY_IMAGE;
    std::filesystem::path CARD_BACK;

    std::filesystem::path default_music_file() const;
};

/// Throws the resource finder's "Asset not found: " error at the first file that is missing.
Resources locate_resources(const platform::Resources& finder);

}  // namespace varnok
