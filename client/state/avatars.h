#pragma once

#include <filesystem>
#include <string>

#include "client/state/resources.h"
#include "client/state/web_address.h"

/// An entry of `Params::avatar_files` may come from the server, so it is never used as a path as it stands.
namespace varnok {

struct Context;
namespace ui {
struct ImageFetcher;
}

/// The picture that `entry` names in the avatar folder. For anything but the bare name of such a file, a web
/// address included, the default picture of `seat`.
std::filesystem::path avatar_picture(const Resources& resources, const std::string& entry, int seat);

/// The source of an image that has `avatar_fetcher`: a web address as it is, else `avatar_picture`.
std::string avatar_source(const Resources& resources, const std::string& entry, int seat);

/// Downloads in the background, without credentials and up to a bounded size.
ui::ImageFetcher avatar_fetcher(Context& context);

}  // namespace varnok
