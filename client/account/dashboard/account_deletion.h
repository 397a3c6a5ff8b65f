#pragma once

#include "client/account/dashboard/single_request.h"
#include "client/account/dashboard/visit.h"

namespace varnok {

/// Asks for a reason and a confirmation. The player is signed out only once the server has deleted the
/// account.
void delete_account(const DashboardVisit& visit, const SingleRequest& request);

}  // namespace varnok
