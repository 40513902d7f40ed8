#include "foundation/text/RtlCountdownFormatter.h"

#include "foundation/text/ReverseFields.h"
#include "platform/core/Strings.h"
#include "platform/time/Clock.h"

#include <QDateTime>

namespace {

constexpr QStringView ClockFormat = u"HH:mm:ss";

} // namespace

TimeSpan RtlCountdownFormatter::GetRemaining(Instant target) {
    return target - Clock::UtcNow();
}

bool RtlCountdownFormatter::HasExpired(Instant target) {
    return GetRemaining(target) <= 0s;
}

QString RtlCountdownFormatter::FormatRemainingForRtlDisplay(TimeSpan remaining) {
    if (remaining <= 0s) {
        return {};
    }
    const auto days = std::chrono::floor<std::chrono::days>(remaining);
    const auto rest = std::chrono::floor<std::chrono::milliseconds>(remaining - days);
    const QString clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest.count())).toString(ClockFormat);
    return ReverseForRtl(days.count() == 0 ? clock : QString::number(days.count()) + u':' + clock);
}

QString RtlCountdownFormatter::FormatTimeForRtlDisplay(const QDateTime& time) {
    return ReverseForRtl(time.toString(ClockFormat));
}

QString RtlCountdownFormatter::ReverseForRtl(const QString& text) {
    return text.count(u':') <= 3 ? ReverseFields(text, u':') : text;
}
