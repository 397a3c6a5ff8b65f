#include "client/state/installation.h"

#include <QUuid>

#include "client/state/calendar.h"
#include "common/files.h"
#include "common/log.h"
#include "common/text.h"

namespace varnok {
namespace {

Json completed(const Json& stored, const std::string& app_version, platform::Platform system) {
    Json meta = stored.is_object() ? stored : Json::object();
    if (text_field(meta, "install_id").value_or("").empty())
        meta["install_id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    if (!text_field(meta, "first_seen")) meta["first_seen"] = iso_date(today_utc());
    meta["app_version"] = app_version;
    meta["platform"] = platform::platform_name(system);
    return meta;
}

}  // namespace

std::string read_app_version(const platform::Resources& finder) {
    return trim(read_file(finder.must_find("data/VERSION")).value_or("1.0"));
}

Installation load_installation(const platform::SaveFiles& files, const std::string& app_version,
                               platform::Platform system) {
    const Json stored = files.load_install_meta();
    const Json meta = completed(stored, app_version, system);
    try {
        if (meta != stored) files.save_install_meta(meta);
    } catch (const std::exception& error) {
        APP_LOG(err, "Failed to save the installation record: {}", error.what());
    }
    return {.APP_VERSION = app_version, .INSTALL_ID = meta.at("install_id"), .install_meta = meta};
}

}  // namespace varnok
