#include "platform/time/Instant.h"

#include "platform/core/Strings.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr Instant UnixEpoch = Instant::FromTicks(621'355'968'000'000'000);
constexpr int FractionDigits = 7;

std::optional<Instant> ParseIso(const QString& text) {
    static const QRegularExpression pattern(
        uR"(^(\d{4}-\d\d-\d\d)(?:[Tt ](\d\d:\d\d(?::\d\d)?)(?:\.(\d+))? ?(?:[Zz]|([+-])([01]\d):?([0-5]\d)?)?)?$)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = match.hasCaptured(2) ? QTime::fromString(match.captured(2), Qt::ISODate) : QTime(0, 0);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    const TimeSpan fraction(match.captured(3).leftJustified(FractionDigits, u'0', true).toLongLong());
    const TimeSpan offset = match.captured(5).toInt() * 1h + match.captured(6).toInt() * 1min;
    return Instant::FromDateTime(QDateTime(date, time, Qt::UTC)) + fraction -
           (match.captured(4) == u"-" ? -offset : offset);
}

std::optional<Instant> ParseHttpDate(const QString& text) {
    const QDateTime time = QLocale::c().toDateTime(text, u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return Instant::FromDateTime(QDateTime(time.date(), time.time(), Qt::UTC));
}

} // namespace

Instant Instant::FromDateTime(const QDateTime& time) {
    return UnixEpoch + std::chrono::milliseconds(time.toMSecsSinceEpoch());
}

std::optional<Instant> Instant::Parse(const QString& text) {
    const std::optional<Instant> iso = ParseIso(text.trimmed());
    return iso ? iso : ParseHttpDate(text.trimmed());
}

QDateTime Instant::ToUtc() const {
    return QDateTime::fromMSecsSinceEpoch(std::chrono::floor<std::chrono::milliseconds>(*this - UnixEpoch).count(),
                                          Qt::UTC);
}

QDateTime Instant::ToLocal() const {
    return ToUtc().toLocalTime();
}

QString Instant::ToString() const {
    QString text = ToFullString().chopped(1);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    return (text.endsWith(u'.') ? text.chopped(1) : text) + u'Z';
}

QString Instant::ToFullString() const {
    const QString fraction = u".%1"_s.arg((_sinceYearOne % 1s).count(), FractionDigits, 10, QChar(u'0'));
    return ToUtc().toString(u"yyyy-MM-ddTHH:mm:ss"_s) + fraction + u'Z';
}
