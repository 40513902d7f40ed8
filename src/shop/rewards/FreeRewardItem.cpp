#include "shop/rewards/FreeRewardItem.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/wallet/WalletRewardFormatter.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/FreeRewardRecheck.h"
#include "shop/rewards/FreeRewardVideo.h"
#include "shop/rewards/ShopBadgeChecker.h"
#include "ui/popups/AlertPopup.h"

#include <QPointer>

namespace {

const QString RewardType = u"daily"_s;

} // namespace

bool FreeRewardItem::Setup(std::optional<DailyRewardStatusDto> status, DailyRewardService* service, IRewardedAds* ads) {
    _service = service;
    _ads = ads;
    Render(std::move(status));
    return _hasReward;
}

void FreeRewardItem::Render(std::optional<DailyRewardStatusDto> status) {
    _status = std::move(status);
    SetBusy(false);
    const QList<WalletRewardDto> reward = _status ? _status->reward : QList<WalletRewardDto>();
    const Decimal coin = WalletRewardFormatter::GetAmount(reward, u"coin"_s);
    const Decimal cash = WalletRewardFormatter::GetAmount(reward, u"cash"_s);
    _hasReward = coin > 0 || cash > 0;
    _coinsText = coin > 0 ? WalletRewardFormatter::FormatCoins(coin) : QString();
    _cashText = cash > 0 ? WalletRewardFormatter::FormatCash(cash) : QString();
    _countdown.Stop();
    _claimButtonText = ClaimText;
    if (WaitsForItsTime()) {
        const Instant target = *_status->nextAvailableAt;
        if (_isActive) {
            _countdown.Start(
                target,
                [this](const QString& remaining) {
                    _claimButtonText = remaining;
                    emit changed();
                },
                [this] {
                    _status->nextAvailableAt.reset();
                    _status->canClaim = true;
                    _claimButtonText = ClaimText;
                    emit changed();
                });
        } else if (const TimeSpan remaining = RewardCountdown::Remaining(target); remaining > TimeSpan::zero()) {
            _claimButtonText = RewardCountdown::Text(remaining);
        }
    }
    emit changed();
}

void FreeRewardItem::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive && !_busy && WaitsForItsTime()) {
        Render(_status);
    }
}

bool FreeRewardItem::WaitsForItsTime() const {
    return _status && !_status->canClaim && _status->nextAvailableAt;
}

void FreeRewardItem::SetBusy(bool busy) {
    _busy = busy;
    emit changed();
}

void FreeRewardItem::OnClaimClicked() {
    if (_busy || !_status || !_status->canClaim) {
        return;
    }
    if (!_ads) {
        Log::Warning(u"[FreeRewardItem] Claim tapped but AdManager is unavailable."_s);
        return;
    }
    SetBusy(true);
    const QPointer<FreeRewardItem> self = this;
    DailyRewardService* service = _service;
    FreeRewardVideo::Play(
        *_ads, AdZone::DailyReward, RewardType, u"[FreeRewardItem] Daily reward ad unavailable: "_s,
        [self, service] {
            service->Claim(
                [self](const std::optional<ClaimDailyRewardDto>& claim) {
                    Analytics::Track(AnalyticsEvents::FreeRewardClaimed(RewardType));
                    ShopBadgeChecker::Refresh(self.data());
                    if (self) {
                        self->OnClaimed(claim);
                    }
                    AlertPopup::Show(ClaimedTitle);
                },
                [self] {
                    if (self) {
                        self->_recheck.RanOut();
                    }
                },
                [self](const ApiFailure& failure) {
                    if (self) {
                        self->SetBusy(false);
                    }
                    AlertPopup::Show(failure.message);
                });
        },
        [self] {
            if (self) {
                self->SetBusy(false);
            }
        });
}

void FreeRewardItem::OnClaimed(const std::optional<ClaimDailyRewardDto>& claim) {
    if (_status) {
        _status->canClaim = false;
        _status->nextAvailableAt = claim ? claim->nextAvailableAt : std::nullopt;
    }
    Render(_status);
}

void FreeRewardItem::RefreshStatus() {
    RereadFreeRewardStatus<DailyRewardStatusDto>(
        _service, this, _recheck, &DailyRewardStatusDto::canClaim,
        u"[FreeRewardItem] Failed to refresh daily reward status: "_s,
        [this](const std::optional<DailyRewardStatusDto>& status) { Render(status); }, [this] { SetBusy(false); });
}
