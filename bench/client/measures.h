#pragma once

#include "tests/support/display/virtual_display.h"

namespace varnok::bench {

// The built program, watched from outside in real time.

/// Until the window is painted, and until the table is at rest.
void measure_start(const test::VirtualDisplay& display);
/// Memory and CPU at the table.
void measure_idle(const test::VirtualDisplay& display);

// The application in this process; see sitting.h.

/// The frames of a deal at 1920×1080.
void measure_frames();
/// The longest time for which the UI thread is busy, activity by activity.
void measure_stalls();
/// Memory over 200 rounds.
void measure_growth();
/// The friends panel with as many friends as the server may send.
void measure_friends();

}  // namespace varnok::bench
