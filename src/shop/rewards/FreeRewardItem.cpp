/*
 * Draws the daily reward's card and carries a claim from the tap to the new wait. A tap sets
 * `_busy` and plays the video; the service then claims, and OnClaimed writes the next time into
 * `_status` and renders it. A refusal as not due goes to `_recheck`, which leads to RefreshStatus
 * and back to Render. Render is where a new status takes effect, and it also ends the busy state.
 */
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

FreeRewardItem::FreeRewardItem()
    : FreeRewardEntry(ClaimText, [this] {
          // Render starts a wait only from a status that is there, so `_status` holds a value
          // here. The entry signals after this has run, so CanPressClaim already reads true by
          // then.
          _status->nextAvailableAt.reset();
          _status->canClaim = true;
      }) {}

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
    // Amounts of zero leave their text empty: 500 coins and no cash give a coins text, an empty
    // cash text and a card with a reward.
    _hasReward = coin > 0 || cash > 0;
    _coinsText = coin > 0 ? WalletRewardFormatter::FormatCoins(coin) : QString();
    _cashText = cash > 0 ? WalletRewardFormatter::FormatCash(cash) : QString();
    // A status that refuses without a next time starts no countdown. The button then shows its
    // offer text, while CanPressClaim stays false.
    WaitUntil(_status && !_status->canClaim ? _status->nextAvailableAt : std::nullopt);
    emit changed();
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
    // Stays set through the video and the claim, so a second tap cannot start another video.
    SetBusy(true);
    const QPointer<FreeRewardItem> self = this;
    FreeRewardVideo::Play(
        this, *_ads, AdZone::DailyReward, RewardType, u"[FreeRewardItem] Daily reward ad unavailable: "_s,
        [self, service = _service](Action<> notReady, FailureCallback onFailure) {
            service->Claim(
                [self](const std::optional<ClaimDailyRewardDto>& claim) {
                    Analytics::Track(AnalyticsEvents::FreeRewardClaimed(RewardType));
                    // `self.data()` is null once the card has gone; the claim is reported and the
                    // alert shown either way.
                    ShopBadgeChecker::Refresh(self.data());
                    if (self) {
                        self->OnClaimed(claim);
                    }
                    AlertPopup::Show(ClaimedTitle);
                },
                std::move(notReady), std::move(onFailure));
        },
        [this] { SetBusy(false); }, _recheck);
}

void FreeRewardItem::OnClaimed(const std::optional<ClaimDailyRewardDto>& claim) {
    if (_status) {
        _status->canClaim = false;
        // An answer without a next time leaves the card unclaimable with no countdown, rather than
        // waiting for the old time again.
        _status->nextAvailableAt = claim ? claim->nextAvailableAt : std::nullopt;
    }
    Render(_status);
}

void FreeRewardItem::RefreshStatus() {
    // Until the status is rendered or the reading is given up, the card stays busy from the
    // refused claim.
    RereadFreeRewardStatus<DailyRewardStatusDto>(
        _service, this, _recheck, &DailyRewardStatusDto::canClaim,
        u"[FreeRewardItem] Failed to refresh daily reward status: "_s,
        [this](const std::optional<DailyRewardStatusDto>& status) { Render(status); }, [this] { SetBusy(false); });
}
