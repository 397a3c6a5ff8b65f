#pragma once

#include <optional>
#include <string>

#include "client/state/calendar.h"
#include "common/json_fwd.h"
#include "common/language.h"

namespace varnok {

/// The profile's "consecutive_login_days" after a visit today: 0 starts a streak, anything more earns the
/// bonus. Nothing when today has been counted already. An unreadable last date counts as none.
std::optional<int> next_login_streak(const Json& profile, Date today);

/// "Consecutive login 5 days, bonus 500 exp awarded!"
std::string login_bonus_notice(int consecutive_login_days, Language language);

}  // namespace varnok
