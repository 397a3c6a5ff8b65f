#pragma once

#include "client/account/dashboard/single_request.h"
#include "client/account/dashboard/visit.h"

namespace varnok {

/// Lets the player pick a picture and uploads it. Once the server has it, `avatar_img` and the player's seat
/// show it, and the settings name the server's copy.
void upload_avatar(const DashboardVisit& visit, ui::Image& avatar_img, const SingleRequest& request);

}  // namespace varnok
