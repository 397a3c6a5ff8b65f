/*
 * Decides whether the machine can play sound, by asking the system's audio interface on Windows
 * and macOS and command-line tools on Linux. audio_device_available dispatches by platform, and
 * each probe settles failures with its own default. has_real_audio_sink is a separate, narrower
 * look at the same pactl listing.
 */
#include "platform/envprep/audio_detection.h"

#include <algorithm>
#include <exception>

#include "common/text.h"
#include "platform/system/command.h"

namespace varnok::platform {
namespace {

// Linux runs at most one listing command per query, so this also bounds its wait for them.
constexpr std::chrono::milliseconds TIME_LIMIT{500};

bool windows_has_audio(WindowsAudio* api) try {
    if (!api) return false;
    api->co_initialize();
    if (api->create_device_enumerator(WindowsAudio::CLSCTX_ALL) != 0) return false;
    const void* device = nullptr;
    // Success takes both a zero status and a device that is not null.
    return api->get_default_audio_endpoint(WindowsAudio::E_RENDER, WindowsAudio::E_CONSOLE, device) == 0 &&
           device;
} catch (const std::exception&) {
    return false;
}

bool macos_has_audio(CoreAudio* api) try {
    if (!api) return true;
    api->load(CoreAudio::LIBRARY);
    constexpr CoreAudio::PropertyAddress DEFAULT_OUTPUT{CoreAudio::DEFAULT_OUTPUT_DEVICE,
                                                        CoreAudio::SCOPE_GLOBAL, CoreAudio::ELEMENT_MASTER};
    std::uint32_t device = 0;
    // The answer is no only when the query succeeds and reports device 0; a failed query counts as
    // yes.
    return api->get_property_data(CoreAudio::SYSTEM_OBJECT, DEFAULT_OUTPUT, device) != 0 || device != 0;
} catch (const std::exception&) {
    return true;
}

/// The sound server's listing, one text a sink; empty when it cannot be had.
std::vector<std::string> list_sinks() {
    const std::string listing = run_command({"pactl", "list", "sinks"}, TIME_LIMIT).value_or("");
    // split takes a single character, so the marker is first swapped for a form feed. Each piece
    // then starts with its sink's number, and the blank text before the first marker is dropped.
    std::vector<std::string> sinks = split(replace_all(listing, "Sink #", "\f"), '\f');
    std::erase_if(sinks, [](const std::string& sink) { return trim(sink).empty(); });
    return sinks;
}

/// The rest of the first line that holds `label`.
std::string_view value_of(std::string_view sink, std::string_view label) {
    const std::size_t at = sink.find(label);
    // A missing label gives an empty value, which matches no placeholder, so has_real_audio_sink
    // accepts such a sink.
    if (at == sink.npos) return {};
    sink.remove_prefix(at + label.size());
    return sink.substr(0, sink.find('\n'));
}

bool linux_has_audio() {
    // Where pactl exists its answer is final: if it fails or times out, the list is empty and the
    // result is no, without trying aplay.
    if (command_exists("pactl"))
        return std::ranges::any_of(list_sinks(), [](const std::string& sink) {
            // The sink's whole text is searched, so a mention in any of its properties rules it
            // out.
            return !contains(sink, "auto_null") && !contains(sink, "Dummy Output");
        });
    return command_exists("aplay") &&
           contains(to_lower(run_command({"aplay", "-l"}, TIME_LIMIT).value_or("")), "card ");
}

}  // namespace

bool audio_device_available(Platform system, NativeAudio native) {
    switch (system) {
        // The Linux probe runs commands on the actual machine, so asking about Linux from another
        // system gives no.
        case Platform::Linux: return is_linux(THIS_PLATFORM) && linux_has_audio();
        case Platform::Windows: return windows_has_audio(native.windows);
        case Platform::MacOS: return macos_has_audio(native.macos);
        default: return true;
    }
}

bool has_real_audio_sink() {
    return std::ranges::any_of(list_sinks(), [](const std::string& sink) {
        return !contains(value_of(sink, "Name:"), "auto_null") &&
               !contains(value_of(sink, "Description:"), "Dummy");
    });
}

}  // namespace varnok::platform
