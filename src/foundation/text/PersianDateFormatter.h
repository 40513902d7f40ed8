#pragma once

#include "platform/time/Instant.h"

/// Dates of the Solar Hijri calendar, in the device's time zone.
namespace PersianDateFormatter {

QString GetDayOfWeekName(Qt::DayOfWeek weekday);

/// The number itself for a month outside 1 to 12.
QString GetMonthName(int month);

/// The weekday, and on a second line the day and the month.
QString FormatDateLabelWithEnter(Instant time);
QString FormatDateLabelWithDash(Instant time);

} // namespace PersianDateFormatter
