#pragma once

#include "client/state/host.h"

namespace varnok {

/// The whole life of the process, on what becomes the UI thread. Returns its exit status when the window has
/// closed. Throws when the start-up fails, as it does for a missing resource, and when the table cannot be
/// built. Without a writable data directory it starts all the same, logging to standard error.
int run_client(int argc, char** argv, const Host& host = {});

}  // namespace varnok
