#pragma once

#include "client/account/dashboard/visit.h"

namespace varnok {

/// Opens the dashboard: greeting, avatar, and tabs for the statistics, the account and friends.
/// It fills in the visit's `close_dashboard`.
void show_dashboard_popup(DashboardVisit visit);

}  // namespace varnok
