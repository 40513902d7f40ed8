/*
 * Lets one status request run at a time: a call in between is dropped, an empty answer counts as a
 * failure, and a failure tries again after RetryDelay unless the retry is cancelled.
 */
#include "team/home/TeamStatusReload.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "team/leagues/LeaguesService.h"

TeamStatusReload::TeamStatusReload(Action<> onStatus, Action<> beforeRequest)
    : _onStatus(std::move(onStatus)), _beforeRequest(std::move(beforeRequest)) {}

void TeamStatusReload::Request() {
    if (std::exchange(_refreshRequested, true)) {
        return;
    }
    // A direct request takes the place of a waiting retry.
    CancelRetry();
    _beforeRequest();
    const auto onAnswer = [this](const std::optional<TeamInstanceStatus>& status) {
        if (!status) {
            OnFailure(u"The team status is empty"_s);
            return;
        }
        // Cleared before the callback, so that the callback itself may request again.
        _refreshRequested = false;
        _onStatus();
    };
    ServiceLocator::Find<LeaguesService>().GetTeamStatus(
        WhileAlive(this, onAnswer), WhileAlive(this, [this](const ApiFailure& failure) { OnFailure(failure.message); }),
        true);
}

void TeamStatusReload::OnFailure(const QString& message) {
    _refreshRequested = false;
    Log::Error(message);
    _retry.Once(RetryDelay, [this] { Request(); });
}
