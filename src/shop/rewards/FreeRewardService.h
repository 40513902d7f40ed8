#pragma once

#include "foundation/http/Api.h"
#include "foundation/wallet/WalletAnalytics.h"

#include <QScopeGuard>

/// The client of a free reward: its status, and its grant once the player has watched the video, which each reward
/// names in its own words.
template <class Status, class Answer>
class FreeRewardService : public IService {
public:
    /// The status's wallet is not applied.
    void GetStatus(Callback<std::optional<Status>> callback, FailureCallback onFailure) {
        Api::Get(_status.path, _status.fallback, std::move(callback), std::move(onFailure));
    }

protected:
    /// Applies the returned wallet before `callback`. `notReady` when the server says the reward is not due yet.
    /// While a grant is under way a second call does nothing at all; the first ends only after its callback has run.
    void Grant(Callback<std::optional<Answer>> callback, Action<> notReady, FailureCallback onFailure) {
        if (_inFlight) {
            return;
        }
        _inFlight = true;
        Api::Send<std::optional<Answer>>(
            {u"POST"_s, _grant.path, _grant.fallback},
            [this, callback = std::move(callback)](const std::optional<Answer>& answer) {
                const auto done = qScopeGuard([this] { _inFlight = false; });
                if (answer && answer->wallet) {
                    WalletAnalytics::Apply(answer->wallet, AnalyticsResourceItemTypes::FreeReward, this, _itemId);
                }
                callback(answer);
            },
            [this, notReady = std::move(notReady), onFailure = std::move(onFailure)](const ApiFailure& failure) {
                const auto done = qScopeGuard([this] { _inFlight = false; });
                if (failure.code == _notReadyCode) {
                    notReady();
                } else {
                    onFailure(failure);
                }
            });
    }

    /// A path and the message for a failure that the server words no better.
    struct Endpoint {
        QString path;
        QString fallback;
    };

    /// `itemId` names the reward in the wallet's reports.
    FreeRewardService(Endpoint status, Endpoint grant, QString notReadyCode, QString itemId)
        : _status(std::move(status)),
          _grant(std::move(grant)),
          _notReadyCode(std::move(notReadyCode)),
          _itemId(std::move(itemId)) {}

private:
    const Endpoint _status;
    const Endpoint _grant;
    const QString _notReadyCode;
    const QString _itemId;
    bool _inFlight = false;
};
