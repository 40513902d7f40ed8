/*
 * Writes a remaining time as zero-padded fields, smallest unit first. Both texts work from the
 * same whole seconds, so they agree on minutes and hours.
 */
#include "market/format/MarketCountdown.h"

#include "platform/core/Strings.h"

namespace {

qint64 WholeSeconds(TimeSpan remaining) {
    // Rounds down: 59.9 seconds count as 59, and a time already past becomes 0.
    return std::max<qint64>(0, std::chrono::floor<std::chrono::seconds>(remaining).count());
}

QString Field(qint64 value) {
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString MarketCountdown::Text(TimeSpan remaining) {
    return Field(WholeSeconds(remaining) % 60) + u':' + HoursAndMinutes(remaining);
}

QString MarketCountdown::HoursAndMinutes(TimeSpan remaining) {
    const qint64 seconds = WholeSeconds(remaining);
    // Hours don't wrap into days: 90000 seconds give "00:25", and 100 hours take three digits.
    return Field(seconds / 60 % 60) + u':' + Field(seconds / 3600);
}
