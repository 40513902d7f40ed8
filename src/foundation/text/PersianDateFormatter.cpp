#include "foundation/text/PersianDateFormatter.h"

#include "platform/core/Strings.h"

#include <QCalendar>
#include <QDateTime>

namespace {

const QStringList DayNames = {
    u"یکشنبه"_s, u"دوشنبه"_s, u"سه‌شنبه"_s, u"چهارشنبه"_s, u"پنجشنبه"_s, u"جمعه"_s, u"شنبه"_s,
};

const QStringList MonthNames = {
    u"فروردین"_s, u"اردیبهشت"_s, u"خرداد"_s, u"تیر"_s, u"مرداد"_s, u"شهریور"_s,
    u"مهر"_s,     u"آبان"_s,     u"آذر"_s,   u"دی"_s,  u"بهمن"_s,  u"اسفند"_s,
};

QString FormatDateLabel(Instant time, const QString& separator) {
    const QDate date = time.ToLocal().date();
    const QCalendar::YearMonthDay persian = QCalendar(QCalendar::System::Jalali).partsFromDate(date);
    return PersianDateFormatter::GetDayOfWeekName(static_cast<Qt::DayOfWeek>(date.dayOfWeek())) + separator +
           QString::number(persian.day) + u' ' + PersianDateFormatter::GetMonthName(persian.month);
}

} // namespace

QString PersianDateFormatter::GetDayOfWeekName(Qt::DayOfWeek weekday) {
    // Qt counts Sunday as the seventh day; the table starts with it.
    return DayNames[weekday % DayNames.size()];
}

QString PersianDateFormatter::GetMonthName(int month) {
    return MonthNames.value(month - 1, QString::number(month));
}

QString PersianDateFormatter::FormatDateLabelWithEnter(Instant time) {
    return FormatDateLabel(time, u"\n"_s);
}

QString PersianDateFormatter::FormatDateLabelWithDash(Instant time) {
    return FormatDateLabel(time, u" - "_s);
}
