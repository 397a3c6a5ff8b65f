#pragma once

#include "client/account/dashboard/single_request.h"
#include "client/account/dashboard/visit.h"

namespace varnok {

// Both close the dashboard and lay a new panel over the table, or say on its message line why there is none.
// The libraries behind the panels are loaded here, on first use.

void open_leaderboard_panel(const DashboardVisit& visit, bool is_around_me, const SingleRequest& request);
void initialize_friend_panel(const DashboardVisit& visit);

}  // namespace varnok
