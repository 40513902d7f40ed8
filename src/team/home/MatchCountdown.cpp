/*
 * Turns the next match into a time left and a Persian label, counting to the end of the live
 * window once the match is live and to kick-off before that.
 */
#include "team/home/MatchCountdown.h"

#include "foundation/http/ServerClock.h"
#include "platform/core/Strings.h"

namespace {

constexpr TimeSpan DefaultLiveWindow = 10min;

const QString DAYS_REMAIN = u"%1 روز و %2 ساعت"_s;
const QString HOURS_REMAIN = u"%1 ساعت و %2 دقیقه"_s;
const QString MINUTES_REMAIN = u"%1 دقیقه و %2 ثانیه"_s;
const QString SECONDS_REMAIN = u"%1 ثانیه"_s;
const QString LIVE_REMAIN = u"پخش زنده تا %1 دقیقه دیگر"_s;

} // namespace

MatchCountdown MatchCountdown::Of(const NextMatchSummary& match) {
    // A live match without liveUntil counts as live for ten minutes from scheduledAt: an 18:00
    // start ends at 18:10.
    const Instant end =
        match.IsLive() ? match.liveUntil.value_or(match.scheduledAt + DefaultLiveWindow) : match.scheduledAt;
    return {.isLive = match.IsLive(), .left = ServerClock::Until(end)};
}

QString MatchCountdown::Text() const {
    if (isLive) {
        // Rounded up, so 61 seconds left reads as 2 minutes and the label never says 0.
        return HasRunOut() ? QString() : LIVE_REMAIN.arg(std::chrono::ceil<std::chrono::minutes>(left).count());
    }
    if (left >= 24h) {
        // Whole units only: 25h30m gives 1 day and 1 hour.
        return DAYS_REMAIN.arg(left / 24h).arg(left % 24h / 1h);
    }
    if (left >= 1h) {
        return HOURS_REMAIN.arg(left / 1h).arg(left % 1h / 1min);
    }
    if (left >= 1min) {
        return MINUTES_REMAIN.arg(left / 1min).arg(left % 1min / 1s);
    }
    return SECONDS_REMAIN.arg(HasRunOut() ? 0 : left / 1s);
}
