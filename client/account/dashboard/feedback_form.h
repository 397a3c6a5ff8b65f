#pragma once

#include "client/account/dashboard/visit.h"

namespace varnok {

/// Replaces the dashboard with a form for writing to the game's makers.
void send_feedback(const DashboardVisit& visit);

}  // namespace varnok
