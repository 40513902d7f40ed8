/*
 * Drives the display of the wait by repeating one tick, which recomputes the state and stops its
 * own timer once the change is no longer paid.
 */
#include "team/management/FreeChangeCountdown.h"

#include "foundation/images/IconRetrieverService.h"

void FreeChangeCountdown::Restart(std::optional<TeamManagementChangeAvailability>& availability,
                                  const std::optional<TeamManagementCost>& paidChange) {
    const auto tick = [this, &availability, paidChange] {
        _state = TeamManagementPaidChangeUi::Refresh(availability, paidChange);
        if (!_state.isPaid) {
            _timer.Stop();
        }
        emit changed();
    };
    _currency = paidChange ? IconRetrieverService::IconOf(paidChange->currencyId) : QString();
    _timer.Every(1s, tick);
    // Runs after the timer has started, so that a change that is already free stops it at once.
    tick();
}
