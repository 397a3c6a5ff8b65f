#pragma once

#include <string>

#include "common/json.h"
#include "platform/resfinder/resources.h"
#include "platform/savefiles/save_files.h"

namespace varnok {

/// This copy of the client, as the server gets to know it.
struct Installation {
    std::string APP_VERSION;
    std::string INSTALL_ID;  ///< A random UUID that stays the same from start to start.
    Json install_meta;       ///< "install_id", "first_seen", "app_version" and "platform".
};

/// The content of the version file. Throws when there is none.
std::string read_app_version(const platform::Resources& finder);

/// Loads the installation record, or makes it anew when it is missing or damaged.
/// Writes it only when something has changed; a failure to do so is logged.
Installation load_installation(const platform::SaveFiles& files, const std::string& app_version,
                               platform::Platform system);

}  // namespace varnok
