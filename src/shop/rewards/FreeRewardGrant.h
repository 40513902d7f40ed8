#pragma once

#include "foundation/http/Api.h"
#include "foundation/wallet/WalletAnalytics.h"

#include <QScopeGuard>

/// The request that grants a free reward after its video: one at a time, while `inFlight` is set. A second call
/// meanwhile does nothing at all. The answer's wallet is applied before `callback`; a refusal with `notReadyCode`
/// goes to `notReady`. `inFlight` falls only after the callback has run.
template <class Answer>
void GrantFreeReward(const ApiCall& call, const QString& notReadyCode, EventSender sender, const QString& itemId,
                     bool& inFlight, Callback<std::optional<Answer>> callback, Action<> notReady,
                     FailureCallback onFailure) {
    if (inFlight) {
        return;
    }
    inFlight = true;
    Api::Send<std::optional<Answer>>(
        call,
        [&inFlight, sender, itemId, callback = std::move(callback)](const std::optional<Answer>& answer) {
            const auto done = qScopeGuard([&inFlight] { inFlight = false; });
            if (answer && answer->wallet) {
                WalletAnalytics::Apply(answer->wallet, AnalyticsResourceItemTypes::FreeReward, sender, itemId);
            }
            callback(answer);
        },
        [&inFlight, notReadyCode, notReady = std::move(notReady),
         onFailure = std::move(onFailure)](const ApiFailure& failure) {
            const auto done = qScopeGuard([&inFlight] { inFlight = false; });
            if (failure.code == notReadyCode) {
                notReady();
            } else {
                onFailure(failure);
            }
        });
}
