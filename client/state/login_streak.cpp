/*
 * Derives the login streak from the date and count stored in a profile, and words the bonus notice
 * from the resulting number of days.
 */
#include "client/state/login_streak.h"

#include <algorithm>

#include "common/json.h"
#include "common/log.h"

namespace varnok {
namespace {

constexpr int BONUS_PER_DAY = 100;
constexpr int MAX_BONUS = 5000;
constexpr std::int64_t MAX_STREAK = 1'000'000;

constexpr Bilingual BONUS_NOTICE{"Consecutive login {} days, bonus {} exp awarded!",
                                 "连续登录 {} 天，奖励 {} 经验值！"};

}  // namespace

std::optional<int> next_login_streak(const Json& profile, Date today) {
    const std::optional<Date> last = parse_iso_date(text_field(profile, "last_login_date").value_or(""));
    if (!last) return 0;

    const auto days_diff = (today - *last).count();
    APP_LOG(debug, "Last login date: {}, today: {}, days diff: {}", iso_date(*last), iso_date(today),
            days_diff);
    // A last date later than today gives a negative difference and ends here too.
    if (days_diff < 1) return std::nullopt;
    if (days_diff > 1) return 0;
    const std::int64_t stored = int_field(profile, "consecutive_login_days").value_or(0);
    // Clamping before adding 1 bounds the result to 1..1,000,001, so the multiplication by 100 in
    // `login_bonus_notice` fits a 32-bit int.
    return static_cast<int>(std::clamp<std::int64_t>(stored, 0, MAX_STREAK)) + 1;
}

std::string login_bonus_notice(int consecutive_login_days, Language language) {
    // Day 49 gives 4900; from day 50 on the result stays at 5000.
    const int bonus = std::min(consecutive_login_days * BONUS_PER_DAY, MAX_BONUS);
    return fmt::format(fmt::runtime(BONUS_NOTICE(language)), consecutive_login_days, bonus);
}

}  // namespace varnok
