/*
 * Carries out what follows from a verified purchase. The ledger's claim splits the work: the
 * wallet is applied on every call, while the analytics, sound, event and refreshes follow only a
 * first claim. The wallet goes first, so that whatever comes after it runs with the new balances.
 */
#include "shop/purchases/VerifiedPurchase.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/OfferAnalytics.h"
#include "foundation/purchases/IContextualOfferNotificationScheduler.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "shop/purchases/OfferReceiptLedger.h"
#include "shop/service/IContextualOfferService.h"
#include "shop/service/ShopService.h"
#include "team/care/PlayerCareService.h"
#include "team/management/TeamManagementService.h"
#include "ui/audio/AudioManager.h"

namespace {

const QString PurchaseSfxId = u"purchase"_s;
const QString FirstPurchaseKey = u"first_purchase"_s;

/// A contextual offer says what it grants, which is then reported in place of the balances' difference.
std::optional<WalletRewardDto> OfferReward(const std::optional<OfferPurchaseMetadata>& metadata) {
    // A contextual offer of 500 with a currency code gives a reward of 500. With an amount of 0,
    // no code or another source there is none, and the caller falls back to the plain wallet.
    if (!metadata || metadata->source != ShopPackageTypes::ContextualOffer || metadata->rewardAmount < 1 ||
        metadata->currencyCode.value_or(QString()).isEmpty()) {
        return std::nullopt;
    }
    return WalletRewardDto{.currencyCode = *metadata->currencyCode, .amount = metadata->rewardAmount};
}

void ApplyWallet(const std::optional<PlayerProfileDto>& profile, bool isFirstClaim, const QString& packageCode,
                 const std::optional<OfferPurchaseMetadata>& metadata, EventSender sender) {
    if (!profile) {
        return;
    }
    // A verification repeated for the same receipt passes an empty item type, so it isn't labelled
    // as a shop purchase again.
    const QString itemType = isFirstClaim ? QString(AnalyticsResourceItemTypes::Shop) : QString();
    // Both branches hand over the same server wallet; they differ in whether the offer's reward
    // goes along with it.
    if (const std::optional<WalletRewardDto> reward = isFirstClaim ? OfferReward(metadata) : std::nullopt) {
        WalletAnalytics::ApplyRewards(profile->wallet, {*reward}, itemType, sender, packageCode);
    } else {
        WalletAnalytics::Apply(profile->wallet, itemType, sender, packageCode);
    }
}

void Report(const IapPurchaseReceipt& receipt, const QString& packageCode,
            const std::optional<OfferPurchaseMetadata>& metadata, qint64 price) {
    Analytics::Track(AnalyticsEvents::PurchaseVerified(receipt.productId, receipt.store, packageCode, receipt.orderId,
                                                       price, AnalyticsCurrency::Irr));
    // The key is one for all purchases and isn't tied to the receipt or the package.
    AnalyticsOnce::Track(FirstPurchaseKey, AnalyticsEvents::FirstPurchase(receipt.productId, packageCode));
    if (metadata) {
        OfferAnalytics::IapVerified(metadata->source.value_or(QString()), metadata->offerType.value_or(QString()));
    }
}

/// What the purchase has changed elsewhere: the offers of the package are gone, and the team's documents are stale.
void Follow(const QString& packageCode) {
    // Each service is looked up on its own, so one that isn't registered is skipped and the others
    // still get their turn.
    if (auto* offers = ServiceLocator::TryFind<IContextualOfferService>()) {
        // Hidden locally first, so the offer goes without waiting for the refresh, which is
        // started and not awaited.
        offers->HidePurchased(packageCode);
        Start(offers->RefreshActiveAsync());
    }
    if (auto* shop = ServiceLocator::TryFind<ShopService>()) {
        shop->HideLimitedOffer(packageCode);
        // Runs on by itself, and never fails.
        shop->RefreshLimitedOffersAsync();
    }
    if (auto* team = ServiceLocator::TryFind<TeamManagementService>()) {
        team->InvalidateTeamManagementPage();
    }
    if (auto* care = ServiceLocator::TryFind<PlayerCareService>()) {
        care->Invalidate();
    }
    if (auto* notifications = ServiceLocator::TryFind<IContextualOfferNotificationScheduler>()) {
        notifications->CancelWithinPurchaseCooldown();
    }
}

} // namespace

void VerifiedPurchase::Apply(const VerifyIapPurchaseResultDto& answer, const IapPurchaseReceipt& receipt,
                             const QString& packageCode, const std::optional<OfferPurchaseMetadata>& metadata,
                             qint64 price, EventSender sender) {
    // Asking also records the claim, so this must be called just once here: a second call for the
    // same receipt would return false and drop the effects below.
    const bool isFirstClaim = OfferReceiptLedger::ClaimVerified(receipt);
    ApplyWallet(answer.profile, isFirstClaim, packageCode, metadata, sender);
    // A receipt with neither token nor order id can't be claimed, so it also stops here, with its
    // wallet applied.
    if (!isFirstClaim) {
        return;
    }
    Report(receipt, packageCode, metadata, price);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySfx(PurchaseSfxId);
    }
    IapPurchaseVerifiedEvent verified;
    verified.receipt = receipt;
    verified.packageCode = packageCode;
    verified.profile = answer.profile;
    // EventService is required, unlike the services in Follow. Listeners are told before the
    // offers are hidden and the team's data is invalidated.
    ServiceLocator::Find<EventService>().PropagateEvent(verified, sender);
    Follow(packageCode);
}
