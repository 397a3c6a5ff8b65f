#pragma once

#include "client/account/dashboard/single_request.h"
#include "client/account/dashboard/visit.h"

namespace varnok {

/// Where the dashboard shows an upload.
struct AvatarView {
    ui::Image& avatar_img;
    ui::Label& outcome_line;  ///< Red for a failure.
};

/// Lets the player pick a picture and uploads it. Once the server has it, `view` and the player's seat show
/// it, and the settings name the server's copy. The outcome goes to the table's message line, and to `view`
/// while the dashboard is open.
void upload_avatar(const DashboardVisit& visit, const AvatarView& view, const SingleRequest& request);

}  // namespace varnok
