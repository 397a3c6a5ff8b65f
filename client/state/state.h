#pragma once

#include "client/state/account.h"
#include "client/state/deployment.h"
#include "client/state/device.h"
#include "client/state/game_parameters.h"
#include "client/state/host.h"
#include "client/state/installation.h"
#include "client/state/resources.h"
#include "client/state/settings.h"
#include "client/state/table_metrics.h"
#include "client/state/texts.h"
#include "client/state/themes.h"

namespace varnok {

#ifdef VARNOK_DEBUG
constexpr bool DEBUG = true;
#else
constexpr bool DEBUG = false;
#endif

/// Every program-wide value outside a round. Plain data that belongs to the UI thread: a job gets copies.
struct State {
    Language language() const { return settings.language; }

    // Fixed at start-up.
    Host host;
    platform::SaveFiles files;
    Installation installation;
    Device device;
    Resources resources;
    Deployment deployment;
    bool isConnected;  ///< What the probe at start-up found. For the present, ask `is_connected`.

    Settings settings;
    Theme theme;  ///< The colours in force.
    Texts texts;
    TableMetrics metrics;  ///< Follows the window's size.
    GameParameters game;
    AccountState account;
    Notices notices;
};

/// The user's data directory on that host.
platform::SaveFiles save_files_of(const Host& host);

/// Reads everything that the client starts from and probes the connection, which may take 3 s.
/// Damaged records take their defaults; a missing resource throws.
State load_state(const Host& host = {});

}  // namespace varnok
