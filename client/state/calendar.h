#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace varnok {

using Date = std::chrono::sys_days;

Date today_utc();

/// "2024-05-01".
std::string iso_date(Date date);

/// The calendar date of an ISO 8601 date or date-time, as written: no time zone is applied.
std::optional<Date> parse_iso_date(const std::string& text);

}  // namespace varnok
