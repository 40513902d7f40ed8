#pragma once

#include "foundation/http/Api.h"
#include "platform/time/CountdownReload.h"
#include "shop/rewards/RewardCountdown.h"

#include <QPointer>

/// Reads a free reward's status again after the server said that it wasn't ready, for as long as `owner` lives. A
/// status that still refuses, though its time has come by the device's clock, is read again after the pause of
/// `recheck` rather than offered, which would cost the player another video for nothing.
template <class Status, class Service>
void RereadFreeRewardStatus(Service* service, const QPointer<QObject>& owner, CountdownReload& recheck,
                            bool Status::* isAvailable, const QString& failureLog,
                            Callback<std::optional<Status>> render, Action<> giveUp) {
    if (!service) {
        giveUp();
        return;
    }
    service->GetStatus(
        [owner, &recheck, isAvailable, render = std::move(render)](const std::optional<Status>& status) {
            if (!owner) {
                return;
            }
            if (status && RewardCountdown::HasRunOut((*status).*isAvailable, status->nextAvailableAt)) {
                recheck.RanOut();
                return;
            }
            recheck.Runs();
            render(status);
        },
        [owner, failureLog, giveUp = std::move(giveUp)](const ApiFailure& failure) {
            Log::Warning(failureLog + failure.message);
            if (owner) {
                giveUp();
            }
        });
}
