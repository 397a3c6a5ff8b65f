#include "client/state/device.h"

#include <QLocale>

#include "client/state/table_metrics.h"
#include "common/log.h"
#include "common/text.h"
#include "platform/system/environment.h"

namespace varnok {
namespace {

constexpr int TABLET_MIN_WIDTH_DP = 500;
constexpr double TABLET_SIZE_SCALE = 0.9;

DeviceType device_type(const Host& host) {
    if (!host.android && !host.ios) return DeviceType::desktop;
    const bool is_tablet = host.android ? host.android->smallest_screen_width_dp() >= TABLET_MIN_WIDTH_DP
                                        : host.ios->user_interface_idiom() == IosHost::PAD_IDIOM;
    return is_tablet ? DeviceType::tablet : DeviceType::phone;
}

bool is_chinese(std::string_view locale) {
    return to_lower(locale).starts_with("zh");
}

/// Nothing on a desktop, or when the platform does not answer.
std::optional<std::string> mobile_locale(const Host& host) try {
    if (host.android) return host.android->default_language();
    if (!host.ios) return std::nullopt;
    const std::vector<std::string> languages = host.ios->apple_languages();
    return languages.empty() ? "" : languages.front();
} catch (const std::exception&) {
    return std::nullopt;
}

bool system_speaks_chinese(const Host& host) {
    if (const auto locale = mobile_locale(host)) return is_chinese(*locale);
    return is_chinese(QLocale::system().name().toStdString()) || is_chinese(platform::get_env("LC_ALL")) ||
           is_chinese(platform::get_env("LANG"));
}

}  // namespace

std::string_view to_string(DeviceType type) {
    switch (type) {
        case DeviceType::phone: return "phone";
        case DeviceType::tablet: return "tablet";
        case DeviceType::desktop: break;
    }
    return "desktop";
}

Device detect_device(const Host& host) {
    Device device{.DEVICE_TYPE = device_type(host)};
    device.IS_MOBILE = device.DEVICE_TYPE != DeviceType::desktop;
    device.NO_AUDIO_DRIVER = !device.IS_MOBILE && platform::get_env("SDL_AUDIODRIVER") == "dummy";
    device.SIZE_SCALE = device.DEVICE_TYPE == DeviceType::tablet
                            ? TABLET_SIZE_SCALE
                            : INITIAL_WINDOW_SIZE.width / DESIRED_WINDOW_SIZE.width;
    APP_LOG(info, "==== Device type: {}, Mobile: {}, Scale factor: {} ====", to_string(device.DEVICE_TYPE),
            device.IS_MOBILE ? "True" : "False", device.SIZE_SCALE);
    return device;
}

Language detect_default_language(const Host& host) {
    return system_speaks_chinese(host) ? Language::CHN : Language::ENG;
}

}  // namespace varnok
