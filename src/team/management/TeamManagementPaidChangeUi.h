#pragma once

#include "team/management/TeamManagementPolicyDto.h"

/// What a change popup shows about the wait for the next free change.
struct PaidChangeState {
    /// A change made now costs money; the timer shows for exactly as long.
    bool isPaid = false;
    QString timerText;
    /// Empty when no price is to be shown.
    QString costText;

    bool operator==(const PaidChangeState&) const = default;
};

namespace TeamManagementPaidChangeUi {

/// Call it once a second for as long as the change is paid. When the countdown has run out it marks the record itself
/// as free, so that everyone who shares the document agrees with the display.
PaidChangeState Refresh(std::optional<TeamManagementChangeAvailability>& availability,
                        const std::optional<TeamManagementCost>& paidChange);

} // namespace TeamManagementPaidChangeUi
