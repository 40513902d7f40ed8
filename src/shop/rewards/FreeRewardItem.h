#pragma once

#include "platform/core/Strings.h"
#include "platform/time/CountdownReload.h"
#include "shop/rewards/FreeRewardEntry.h"
#include "shop/rewards/RewardRecords.h"

#include <QtQml/qqmlregistration.h>

class DailyRewardService;
class IRewardedAds;

/// The daily reward's card on the shop page: its coins and cash, and a claim button that plays a rewarded video and
/// then claims, or counts down to the next reward while the card is active. Its host shows it only while the status
/// carries a reward.
class FreeRewardItem : public FreeRewardEntry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop page")
    Q_PROPERTY(bool hasReward READ HasReward NOTIFY changed)
    Q_PROPERTY(QString coinsText READ CoinsText NOTIFY changed)
    Q_PROPERTY(QString cashText READ CashText NOTIFY changed)
    Q_PROPERTY(bool canPressClaim READ CanPressClaim NOTIFY changed)
    Q_PROPERTY(QString claimButtonText READ ClaimButtonText NOTIFY changed)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)

public:
    static inline const QString ClaimText = u"دریافت رایگان"_s;
    static inline const QString ClaimedTitle =
        u"جایزه‌ی روزانه‌ی شما با موفقیت دریافت شد!"_s;
    /// Before the status is read again, when the last read showed the wait over but the server still refused.
    static constexpr TimeSpan RecheckPause = 5s;

    FreeRewardItem();

    /// Answers whether the status carries coins or cash. `ads` may be null.
    bool Setup(std::optional<DailyRewardStatusDto> status, DailyRewardService* service, IRewardedAds* ads);
    void Render(std::optional<DailyRewardStatusDto> status);

    bool HasReward() const { return _hasReward; }
    /// Empty when the reward has none.
    QString CoinsText() const { return _coinsText; }
    QString CashText() const { return _cashText; }
    bool CanPressClaim() const { return !_busy && _status && _status->canClaim; }
    QString ClaimButtonText() const { return ButtonText(); }
    bool IsLoading() const { return _busy; }

    Q_INVOKABLE void OnClaimClicked();

private:
    void SetBusy(bool busy);
    void OnClaimed(const std::optional<ClaimDailyRewardDto>& claim);
    void RefreshStatus();

    DailyRewardService* _service = nullptr;
    IRewardedAds* _ads = nullptr;
    std::optional<DailyRewardStatusDto> _status;
    CountdownReload _recheck{RecheckPause, [this] { RefreshStatus(); }};
    bool _busy = false;
    bool _hasReward = false;
    QString _coinsText;
    QString _cashText;
};
