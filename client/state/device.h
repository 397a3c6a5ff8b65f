#pragma once

#include <string_view>

#include "client/state/host.h"
#include "common/language.h"

namespace varnok {

enum class DeviceType { desktop, phone, tablet };

std::string_view to_string(DeviceType type);

/// What kind of machine this is. Fixed at start-up.
struct Device {
    DeviceType DEVICE_TYPE = DeviceType::desktop;
    bool IS_MOBILE = false;
    bool NO_AUDIO_DRIVER = false;  ///< A desktop whose audio driver is the dummy one.
    double SIZE_SCALE = 0.5;       ///< Of all base sizes, against the design at `DESIRED_WINDOW_SIZE`.
};

Device detect_device(const Host& host);

/// Chinese when the system's language is any kind of Chinese. Never fails.
Language detect_default_language(const Host& host);

}  // namespace varnok
