/*
 * Turns the gap between a target instant and the device's clock into a ticking text. Each tick
 * measures the gap afresh, so late ticks don't add up to an error.
 */
#include "shop/rewards/RewardCountdown.h"

#include "foundation/text/Isolation.h"
#include "foundation/text/PersianDigits.h"
#include "platform/time/Clock.h"

QString RewardCountdown::Text(TimeSpan remaining) {
    // Rounds down, so the last fraction of a second already reads as zeros; 93,909 seconds give
    // 26, 5 and 9.
    const qint64 seconds = std::chrono::floor<std::chrono::seconds>(remaining).count();
    const auto field = [](qint64 value) { return u"%1"_s.arg(value, 2, 10, QChar(u'0')); };
    return Isolated(
        ToPersianDigits(field(seconds / 3600) + u':' + field(seconds / 60 % 60) + u':' + field(seconds % 60)));
}

TimeSpan RewardCountdown::Remaining(Instant target) {
    return target - Clock::UtcNow();
}

bool RewardCountdown::HasRunOut(bool isAvailable, const std::optional<Instant>& nextAvailableAt) {
    return !isAvailable && nextAvailableAt && Remaining(*nextAvailableAt) <= TimeSpan::zero();
}

void RewardCountdown::Start(Instant target, Action<QString> show, Action<> ended) {
    const auto tick = [this, target, show = std::move(show), ended = std::move(ended)] {
        const TimeSpan remaining = Remaining(target);
        if (remaining > TimeSpan::zero()) {
            show(Text(remaining));
            return;
        }
        _timer.Stop();
        ended();
    };
    // Armed before the first tick, because a target that has already passed stops the timer in
    // that tick; armed afterwards, it would go on running.
    _timer.Every(1s, tick);
    tick();
}
