/*
 * Estimates progress from the time left, but never reports less than the server did.
 */
#include "team/management/TrainingProgress.h"

#include "foundation/text/RtlCountdownFormatter.h"

int TrainingProgress::PercentNow(int serverPercent, const std::optional<Instant>& startedAt,
                                 const std::optional<Instant>& endsAt) {
    // Without a positive length there is nothing to divide by.
    if (!startedAt || !endsAt || *endsAt <= *startedAt) {
        return serverPercent;
    }
    const TimeSpan length = *endsAt - *startedAt;
    // A training of 60 minutes with 15 left gives 75, unless the server's figure is higher.
    return std::max(serverPercent, int(100 * (length - RtlCountdownFormatter::GetRemaining(*endsAt)) / length));
}

bool TrainingProgress::HasEnded(const std::optional<Instant>& endsAt) {
    return endsAt && RtlCountdownFormatter::HasExpired(*endsAt);
}
