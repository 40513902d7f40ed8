/*
 * Works out what a change popup shows from the availability record and the current time, treating
 * a missing record like a free change.
 */
#include "team/management/TeamManagementPaidChangeUi.h"

#include "foundation/text/RtlCountdownFormatter.h"

PaidChangeState TeamManagementPaidChangeUi::Refresh(std::optional<TeamManagementChangeAvailability>& availability,
                                                    const std::optional<TeamManagementCost>& paidChange) {
    if (!availability || availability->canChangeFree) {
        return {};
    }
    const TimeSpan remaining = RtlCountdownFormatter::GetRemaining(availability->nextFreeChangeAt);
    if (remaining <= 0s) {
        // Written through the reference, so the next call returns at the first check and no longer
        // looks at the time.
        availability->canChangeFree = true;
        return {};
    }
    return {.isPaid = true,
            .timerText = RtlCountdownFormatter::FormatRemainingForRtlDisplay(remaining),
            .costText = paidChange ? QString::number(paidChange->amount) : QString()};
}
