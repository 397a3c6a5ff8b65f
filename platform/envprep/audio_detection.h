#pragma once

#include "platform/envprep/native_audio.h"
#include "platform/system/platform.h"

namespace varnok::platform {

/// Whether the machine has an audio output. When the probe itself fails, Linux and Windows answer no
/// and macOS yes; other platforms are presumed to have one. Takes half a second at most.
bool audio_device_available(Platform system, NativeAudio native = {});

/// Whether `pactl` lists a sink whose own name and description are not those of a placeholder.
bool has_real_audio_sink();

}  // namespace varnok::platform
