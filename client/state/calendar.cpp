#include "client/state/calendar.h"

#include <fmt/format.h>

#include <QDateTime>

namespace varnok {

Date today_utc() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

std::string iso_date(Date date) {
    const std::chrono::year_month_day day(date);
    return fmt::format("{:04}-{:02}-{:02}", int{day.year()}, unsigned{day.month()}, unsigned{day.day()});
}

std::optional<Date> parse_iso_date(const std::string& text) {
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    const QDate date = parsed.date();
    return std::chrono::year(date.year()) / date.month() / date.day();
}

}  // namespace varnok
