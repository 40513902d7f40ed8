/*
 * Converts between ticks, QDateTime and text. Parse tries the ISO pattern first, then rewrites
 * other date forms as ISO and runs the same pattern again. QDateTime holds only milliseconds, so
 * finer digits are read into and printed from the ticks directly.
 */
#include "platform/time/Instant.h"

#include "platform/core/Strings.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr Instant UnixEpoch = Instant::FromTicks(621'355'968'000'000'000);
constexpr int FractionDigits = 7;

std::optional<Instant> ParseIso(const QString& text) {
    // Records are read on workers too, which share nothing with the main thread.
    static thread_local const QRegularExpression pattern(
        uR"(^(\d{4}-\d\d-\d\d)(?:[Tt ](\d\d:\d\d(?::\d\d)?)(?:\.(\d+))? ?(?:[Zz]|([+-])([01]\d):?([0-5]\d)?)?)?$)"_s);
    // A failed match captures nothing, which makes the date invalid and is caught below.
    const QRegularExpressionMatch match = pattern.match(text);
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = match.hasCaptured(2) ? QTime::fromString(match.captured(2), Qt::ISODate) : QTime(0, 0);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    // Seven digits are exactly a count of ticks: "5" is padded to 5000000, half a second, and
    // "123456789" is cut to 1234567.
    const TimeSpan fraction(match.captured(3).leftJustified(FractionDigits, u'0', true).toLongLong());
    const TimeSpan offset = match.captured(5).toInt() * 1h + match.captured(6).toInt() * 1min;
    // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00, and 12:00-02:00 becomes
    // 14:00.
    return Instant::FromDateTime(QDateTime(date, time, Qt::UTC)) + fraction -
           (match.captured(4) == u"-" ? -offset : offset);
}

/// Rewrites the date of an HTTP header, or one that starts with its month, as ISO 8601.
QString AsIso(const QString& text) {
    for (const QString& format : {u"ddd, dd MMM yyyy"_s, u"MM/dd/yyyy"_s}) {
        if (const QDate date = QLocale::c().toDate(text.left(format.size()), format); date.isValid()) {
            // "Sun, 01 Mar 2026 12:00:00 GMT" becomes "2026-03-01 12:00:00 Z"; the pattern allows
            // that space before the Z.
            return date.toString(Qt::ISODate) + text.mid(format.size()).replace(u"GMT"_s, u"Z"_s);
        }
    }
    return {};
}

} // namespace

Instant Instant::FromDateTime(const QDateTime& time) {
    return UnixEpoch + std::chrono::milliseconds(time.toMSecsSinceEpoch());
}

std::optional<Instant> Instant::Parse(const QString& text) {
    const std::optional<Instant> iso = ParseIso(text.trimmed());
    return iso ? iso : ParseIso(AsIso(text.trimmed()));
}

QDateTime Instant::ToUtc() const {
    // Rounds down before 1970 too. One tick before the epoch must print as 23:59:59.9999999 of the
    // day before; rounding towards zero would put that fraction on 00:00:00.
    return QDateTime::fromMSecsSinceEpoch(std::chrono::floor<std::chrono::milliseconds>(*this - UnixEpoch).count(),
                                          Qt::UTC);
}

QDateTime Instant::ToLocal() const {
    return ToUtc().toLocalTime();
}

QString Instant::ToString() const {
    QString text = ToFullString().chopped(1);
    // The point stops the loop, so "12:00:00.5000000" ends as "12:00:00.5" and "12:00:00.0000000"
    // keeps the zeros of its seconds.
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    return (text.endsWith(u'.') ? text.chopped(1) : text) + u'Z';
}

QString Instant::ToFullString() const {
    const QString fraction = u".%1"_s.arg((_sinceYearOne % 1s).count(), FractionDigits, 10, QChar(u'0'));
    return ToUtc().toString(u"yyyy-MM-ddTHH:mm:ss"_s) + fraction + u'Z';
}
