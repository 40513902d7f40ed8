#pragma once

#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"
#include "market/service/TransferMarketRecords.h"

/// The one client of the market's requests, for the coach's team instance. It keeps nothing: every call asks the
/// server, and the screens decide when to ask again. Before a callback it applies the answer's wallet, tells the
/// offer funnel and the special offers what the answer means, and drops the team's documents when the squad changed.
/// A failure's message is the market's own text for the refusal, never the server's; a screen that words a
/// shortfall itself checks `failure.code` against TransferMarketErrors::ShopShortfall.
class TransferMarketService final : public IService {
public:
    void GetBuyList(const QString& teamInstanceId, Callback<BuyListDto> callback, FailureCallback onFailure);
    /// Paid.
    void RefreshBuyList(const QString& teamInstanceId, Callback<BuyListDto> callback, FailureCallback onFailure);
    void InstantBuy(const QString& teamInstanceId, const QString& listingId, Callback<BuyResponseDto> callback,
                    FailureCallback onFailure);
    /// The amount is held in escrow until the listing is resolved.
    void SubmitOffer(const QString& teamInstanceId, const QString& listingId, qint64 amount,
                     Callback<SubmitOfferResponseDto> callback, FailureCallback onFailure);
    void GetOffers(const QString& teamInstanceId, Callback<OffersListDto> callback, FailureCallback onFailure);
    void WithdrawOffer(const QString& teamInstanceId, const QString& offerId,
                       Callback<ResolveOfferResponseDto> callback, FailureCallback onFailure);
    /// Paid. While one is under way, another is ignored, and none of its callbacks runs.
    void InstantAnswer(const QString& teamInstanceId, const QString& offerId,
                       Callback<ResolveOfferResponseDto> callback, FailureCallback onFailure);
    void AcceptOffer(const QString& teamInstanceId, const QString& offerId, Callback<ResolveOfferResponseDto> callback,
                     FailureCallback onFailure);
    void DeclineOffer(const QString& teamInstanceId, const QString& offerId, Action<> callback,
                      FailureCallback onFailure);
    void GetOfferSlots(const QString& teamInstanceId, Callback<OfferSlotsDto> callback, FailureCallback onFailure);
    void GetSellSuggestion(const QString& teamInstanceId, const QString& playerInstanceId,
                           Callback<SellSuggestionDto> callback, FailureCallback onFailure);
    void CreateListing(const QString& teamInstanceId, const QString& playerInstanceId, qint64 askAmount,
                       int durationHours, Callback<ListingViewDto> callback, FailureCallback onFailure);
    void GetListings(const QString& teamInstanceId, Callback<QList<ListingViewDto>> callback,
                     FailureCallback onFailure);
    void CancelListing(const QString& teamInstanceId, const QString& listingId, Action<> callback,
                       FailureCallback onFailure);
    /// What happened while the coach was away.
    void GetUpdates(const QString& teamInstanceId, Callback<MarketUpdatesDto> callback, FailureCallback onFailure);
    /// Marks the updates as seen. A list given as none is sent as null.
    void AckUpdates(const QString& teamInstanceId, const std::optional<QStringList>& listingIds,
                    const std::optional<QStringList>& offerIds, Callback<AckUpdatesResponseDto> callback,
                    FailureCallback onFailure);

private:
    /// Without a reason, as for a read, no flow of currency is reported.
    void ApplyWallet(const std::optional<WalletDto>& wallet, const QString& reason = {});
    /// Tells the offer funnel and the special offers of a buy list just read.
    void KeepOffers(const QString& teamInstanceId, const BuyListDto& list);
    /// The team got the listing: at once without a bid, or by a bid that won.
    void Acquired(const QString& teamInstanceId, const QString& listingId, const QString& offerId);
    /// The squad changed: the hub, the line-up and the rest are read again.
    void DropTeamDocuments();

    bool _actionInFlight = false;
};
