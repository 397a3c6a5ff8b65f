/*
 * Assembles the program's starting state. Each step feeds later ones: the host gives the save
 * files, the resource finder gives the version and the paths, and these in turn give the
 * installation and the settings. The connection is probed with the address settings of the
 * deployment before the state is built. Texts come last, because loading them needs a complete
 * `State` to fill.
 */
#include "client/state/state.h"

#include <fmt/ranges.h>

#include "client/state/audio_output.h"
#include "client/state/gui_language.h"
#include "common/log.h"

namespace varnok {
namespace {

constexpr Bilingual OFFLINE{"No internet connection.", "没有网络连接。"};

}  // namespace

platform::SaveFiles save_files_of(const Host& host) {
    // The iOS data directory is passed along on every platform; `user_base_dir` receives it
    // together with the platform.
    return platform::SaveFiles(platform::user_base_dir(host.PLAT_FORM, host.ios_data_dir));
}

State load_state(const Host& host) {
    platform::Resources finder;
    finder.init_resource_paths();
    const platform::SaveFiles files = save_files_of(host);

    const std::string version = read_app_version(finder);
    APP_LOG(info, "==== Varnok v{} starting... ====", version);
    APP_LOG(info, "==== Assets base resolved to: {} ====", finder.base().string());
    APP_LOG(info, "==== Platform: {} ====", platform::platform_name(host.PLAT_FORM));
    const Installation installation = load_installation(files, version, host.PLAT_FORM);
    const Device device = detect_device(host);
    APP_LOG(info, "==== Audio providers: [{}] ====", fmt::join(audio_providers(), ", "));

    // Needed before the settings, whose default music path comes from these resources.
    const Resources resources = locate_resources(finder);
    const Settings settings = load_settings(files, resources);
    const Deployment deployment = read_deployment();

    ensure_ca_bundle();
    const bool connected = is_connected(deployment.probe);
    // The log line is always in English, whereas the notice shown to the player below follows the
    // chosen language.
    APP_LOG(info, "{}", connected ? "Internet connection available." : OFFLINE.eng);

    State state{
        .host = host,
        .files = files,
        .installation = installation,
        .device = device,
        .resources = resources,
        .deployment = deployment,
        .isConnected = connected,
        .settings = settings,
        .theme = theme_or_default(settings.background_theme),
        .metrics = TableMetrics(base_sizes(device)),
        .game = read_game_parameters(deployment),
        .notices = {.app_version_msg = connected ? "" : OFFLINE(settings.language)},
    };
    load_language(state, settings.language, /*is_initialization=*/true);
    return state;
}

}  // namespace varnok
