#pragma once

#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/async/SharedTask.h"
#include "shop/purchases/IapRecords.h"
#include "shop/service/ShopRecords.h"

#include <QObject>
#include <QSet>

/// The client of the shop's requests, and the keeper of the active limited offers for the whole menu. Reading the
/// packs and the avatars, and buying or equipping an avatar, change nothing here: the caller applies what it needs.
/// A redeemed gift code applies its wallet before its callback runs.
class ShopService final : public QObject, public IService {
    Q_OBJECT

public:
    /// None for an answer without a document, in each of these four.
    void GetShopPackages(Callback<std::optional<ShopPackagesResponseDto>> callback, FailureCallback onFailure);
    void GetAvatarShop(Callback<std::optional<AvatarShopDto>> callback, FailureCallback onFailure);
    /// Paid in the game's money.
    void PurchaseAvatarPackage(const QString& packageCode,
                               Callback<std::optional<PurchaseAvatarShopResultDto>> callback,
                               FailureCallback onFailure);
    void SelectAvatar(const QString& currencyCode, Callback<std::optional<SelectAvatarResultDto>> callback,
                      FailureCallback onFailure);

    /// One at a time. The code is sent trimmed, its letters as they are. A refusal before the request comes before
    /// this returns; after it, the flag is down by the time either callback runs.
    void RedeemGiftCode(const QString& code, Callback<RedeemGiftCodeDto> callback, FailureCallback onFailure);
    bool IsRedeemingGiftCode() const { return _isRedeemingGiftCode; }

    /// Reads the server's limited offers into the list, unless a read is under way, which the caller then shares. It
    /// never fails: after a failed read the list is kept, less what has expired. Ends with the list.
    SharedTask<QList<LimitedOfferDto>> RefreshLimitedOffersAsync();
    /// The list in order, after dropping what has expired.
    const QList<LimitedOfferDto>& ActiveLimitedOffers();
    /// The first active one: lowest sort order, then soonest expiry, then code.
    std::optional<LimitedOfferDto> PrimaryLimitedOffer();

    /// Tells of the change even when the list stayed the same.
    void ReplaceLimitedOffers(const QList<LimitedOfferDto>& offers, Instant now);
    /// Tells of the change only when something expired or had not started yet.
    void PruneExpiredLimitedOffers();
    /// Keeps the pack's offers out of the list until the game quits, also those of later reads. A blank code does
    /// nothing.
    void HideLimitedOffer(const QString& code);
    /// Pays for an offer in the store. Once the store has taken the money the offer is hidden, even while the server
    /// has still to verify it. An offer without a product is a failed result, and reaches neither store nor funnel.
    Task<IapPurchaseFlowResult> PurchaseLimitedOfferAsync(LimitedOfferDto offer, CancellationToken token);

signals:
    void limitedOffersChanged();

private:
    Task<QList<LimitedOfferDto>> FetchLimitedOffers();
    Task<> Redeem(QString code, Callback<RedeemGiftCodeDto> callback, FailureCallback onFailure);

    QList<LimitedOfferDto> _limitedOffers;
    QSet<QString> _hiddenLimitedOfferCodes;
    std::optional<SharedTask<QList<LimitedOfferDto>>> _limitedOffersRequest;
    bool _isRedeemingGiftCode = false;
};
