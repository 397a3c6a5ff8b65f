#pragma once

#include "client/account/dashboard/single_request.h"
#include "client/account/dashboard/visit.h"

namespace varnok {

inline constexpr Bilingual CHANGE_PASSWORD{"Change Password", "修改密码"};
inline constexpr Bilingual SET_PASSWORD{"Set Password", "设置密码"};

/// Replaces the dashboard with the dialog for a new password or, for an account that has none yet, has the
/// site mail a link for setting one. Either signs the player out when it succeeds.
void change_password(const DashboardVisit& visit, LoginMethod login_method,
                     const SingleRequest& link_request);

}  // namespace varnok
