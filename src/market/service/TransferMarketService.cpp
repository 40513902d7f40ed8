/*
 * Sends the market's requests for one team and keeps the rest of the app in step with the answers.
 * Requests go out through Ask, which rewords refusals, and Hooked runs a request's side effects
 * before the caller's callback. Those effects pass the wallet on, record bids and purchases for
 * analytics, update the stored buy list and announce a changed squad. The hooks hold a plain
 * pointer to the service, so it has to be alive when an answer lands. The one state that the code
 * here keeps in the service itself is the flag that lets a single instant answer run at a time.
 */
#include "market/service/TransferMarketService.h"

#include "foundation/analytics/OfferAnalytics.h"
#include "foundation/http/ServerClock.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "market/offers/MarketOfferPolicy.h"
#include "market/offers/MarketOffersState.h"
#include "market/service/TransferMarketErrors.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementEvents.h"

#include <QScopeGuard>

using Api::Segment;
namespace Reasons = AnalyticsTransferReasons;

namespace {

struct OfferBody {
    QString listingId;
    qint64 amount = 0;

    static void Fields(auto& field, auto& self) {
        field("listing_id", self.listingId);
        field("amount", self.amount);
    }
};

struct ListingBody {
    QString playerInstanceId;
    qint64 askAmount = 0;
    int durationHours = 0;

    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("ask_amount", self.askAmount);
        field("duration_hours", self.durationHours);
    }
};

// Both lists are optional, so that a list that was not given stays distinct from an empty one up
// to the serializer.
struct AckBody {
    std::optional<QStringList> listingIds;
    std::optional<QStringList> offerIds;

    static void Fields(auto& field, auto& self) {
        field("listing_ids", self.listingIds);
        field("offer_ids", self.offerIds);
    }
};

/// What the paid actions without arguments send, as the server reads a missing body as a malformed one.
const QString NullBody = u"null"_s;

// The tail brings its own leading slash and is appended as it stands, so an id inside it has to go
// through Segment first.
QString MarketPath(const QString& teamInstanceId, const QString& tail) {
    return Api::TeamPath(teamInstanceId, u"/market"_s + tail);
}

// Only the id goes through Segment, as the action is a literal with its own slash: offer "o1" with
// "/accept" gives the tail "/offers/o1/accept".
QString OfferPath(const QString& teamInstanceId, const QString& offerId, const QString& action) {
    return MarketPath(teamInstanceId, u"/offers/"_s + Segment(offerId) + action);
}

/// The coach never reads the server's own message here: the market words every refusal itself.
FailureCallback InMarketWords(QString fallback, FailureCallback onFailure) {
    return [fallback = std::move(fallback), onFailure = std::move(onFailure)](ApiFailure failure) {
        // A failure that carries no refusal has no code to word, so it keeps the message it came
        // with.
        if (failure.refusal) {
            failure.message = TransferMarketErrors::Message(*failure.refusal, fallback);
        }
        onFailure(failure);
    };
}

template <class T>
void Ask(ApiCall call, Callback<T> callback, FailureCallback onFailure) {
    // Kept as a statement of its own, because the fallback has to be read before the call is moved
    // away on the next line. Inside one argument list the order of the two would not be fixed.
    FailureCallback inMarketWords = InMarketWords(call.fallback, std::move(onFailure));
    Api::Send<T>(std::move(call), std::move(callback), std::move(inMarketWords));
}

/// For a change whose answer says no more than that it was made.
void Ask(ApiCall call, Action<> callback, FailureCallback onFailure) {
    // Copied out first, as the text is needed twice more after this: for the reworded refusals and
    // for Report, by which time the call has been moved from.
    QString fallback = call.fallback;
    FailureCallback inMarketWords = InMarketWords(fallback, std::move(onFailure));
    // The reader ignores the text that it is given and returns Done, so an answer's body can't
    // turn a successful change into a parse failure.
    Api::Report(Api::Read<Done>(
                    std::move(call), [](const QString&) { return Done(); },
                    [callback = std::move(callback)](const Done&) { callback(); }),
                std::move(fallback), std::move(inMarketWords));
}

/// Runs the operation's own effects on an answer before the caller sees it.
template <class T, class Hook>
Callback<T> Hooked(Callback<T> callback, Hook hook) {
    // Hook and caller get the same const answer, so a hook can't alter what the caller reads. The
    // order lets a callback that looks at the stored buy list find it already updated.
    return [callback = std::move(callback), hook = std::move(hook)](const T& answer) {
        hook(answer);
        callback(answer);
    };
}

// A won bid adds a player and a sold listing takes one away. Expired, cancelled and rejected
// entries leave the squad as it was, and an empty feed gives false.
bool ChangedTheSquad(const MarketUpdatesDto& feed) {
    return std::ranges::any_of(feed.updates, [](const MarketUpdateDto& update) {
        return update.kind == MarketUpdateKinds::OfferWon || update.kind == MarketUpdateKinds::ListingSold;
    });
}

} // namespace

void TransferMarketService::GetBuyList(const QString& teamInstanceId, Callback<BuyListDto> callback,
                                       FailureCallback onFailure) {
    Ask<BuyListDto>({u"GET"_s, MarketPath(teamInstanceId, u"/buy-list"_s), u"خطا در دریافت لیست خرید"_s},
                    Hooked(std::move(callback),
                           [this, teamInstanceId](const BuyListDto& list) {
                               // No reason is given, which marks this as a plain read of the
                               // balances. RefreshBuyList passes one, because there the coach has
                               // paid.
                               ApplyWallet(list.wallet);
                               KeepOffers(teamInstanceId, list);
                           }),
                    std::move(onFailure));
}

void TransferMarketService::RefreshBuyList(const QString& teamInstanceId, Callback<BuyListDto> callback,
                                           FailureCallback onFailure) {
    Ask<BuyListDto>({u"POST"_s, MarketPath(teamInstanceId, u"/buy-list/refresh"_s),
                     u"خطا در تازه‌سازی لیست"_s, NullBody},
                    Hooked(std::move(callback),
                           [this, teamInstanceId](const BuyListDto& list) {
                               ApplyWallet(list.wallet, Reasons::BuyListRefresh);
                               // The renewed list replaces the stored one just as a plain read
                               // does, so both ways of getting a list leave the same state behind.
                               KeepOffers(teamInstanceId, list);
                           }),
                    std::move(onFailure));
}

void TransferMarketService::InstantBuy(const QString& teamInstanceId, const QString& listingId,
                                       Callback<BuyResponseDto> callback, FailureCallback onFailure) {
    const auto onBought = [this, teamInstanceId, listingId](const BuyResponseDto& answer) {
        ApplyWallet(answer.wallet, Reasons::MarketBuy);
        // The wallet is applied either way, but without a player nothing was acquired: no purchase
        // is recorded, the listing stays in the stored list and the team is not announced as
        // changed.
        if (answer.playerInstance) {
            // The answer's listing id wins, and the requested one stands in when it is empty: a
            // request for "L7" answered with an empty id still records and removes "L7". The offer
            // id is empty, as no bid led to this purchase.
            Acquired(teamInstanceId, answer.listingId.isEmpty() ? listingId : answer.listingId, {});
            DropTeamDocuments();
        }
    };
    Ask<BuyResponseDto>(
        {u"POST"_s, MarketPath(teamInstanceId, u"/buy/"_s + Segment(listingId)), u"خطا در خرید بازیکن"_s, NullBody},
        Hooked(std::move(callback), onBought), std::move(onFailure));
}

void TransferMarketService::SubmitOffer(const QString& teamInstanceId, const QString& listingId, qint64 amount,
                                        Callback<SubmitOfferResponseDto> callback, FailureCallback onFailure) {
    Ask<SubmitOfferResponseDto>({u"POST"_s, MarketPath(teamInstanceId, u"/offers"_s), u"خطا در ثبت پیشنهاد"_s,
                                 Json::Serialize(OfferBody{listingId, amount})},
                                Hooked(std::move(callback),
                                       [this](const SubmitOfferResponseDto& answer) {
                                           ApplyWallet(answer.wallet, Reasons::OfferEscrow);
                                           // Ties the new bid to its listing as soon as it exists,
                                           // without waiting for the next GetOffers. The listing
                                           // stays in the stored buy list, since a bid has not won
                                           // the player yet.
                                           if (answer.offer) {
                                               OfferAnalytics::RememberOffer(answer.offer->offerId,
                                                                             answer.offer->listingId);
                                           }
                                       }),
                                std::move(onFailure));
}

void TransferMarketService::GetOffers(const QString& teamInstanceId, Callback<OffersListDto> callback,
                                      FailureCallback onFailure) {
    const auto onOffers = [this, teamInstanceId](const OffersListDto& offers) {
        // Collects the wins so that the squad change is announced once after the loop. Three bids
        // of which two are accepted give two calls to Acquired and one event.
        bool hasWon = false;
        for (const OfferDto& offer : offers) {
            OfferAnalytics::RememberOffer(offer.offerId, offer.listingId);
            // Runs on each read that still lists the accepted bid, so Acquired can be called again
            // for a purchase that it has already handled.
            if (offer.status == OfferStatus::Accepted) {
                Acquired(teamInstanceId, offer.listingId, offer.offerId);
                hasWon = true;
            }
        }
        if (hasWon) {
            DropTeamDocuments();
        }
    };
    Ask<OffersListDto>({u"GET"_s, MarketPath(teamInstanceId, u"/offers"_s), u"خطا در دریافت پیشنهادها"_s},
                       Hooked(std::move(callback), onOffers), std::move(onFailure));
}

// Sends no NullBody, which is kept for the paid actions. The returned escrow is booked under its
// own reason, and the squad is untouched.
void TransferMarketService::WithdrawOffer(const QString& teamInstanceId, const QString& offerId,
                                          Callback<ResolveOfferResponseDto> callback, FailureCallback onFailure) {
    Ask<ResolveOfferResponseDto>(
        {u"POST"_s, OfferPath(teamInstanceId, offerId, u"/withdraw"_s), u"خطا در لغو پیشنهاد"_s},
        Hooked(std::move(callback),
               [this](const ResolveOfferResponseDto& answer) { ApplyWallet(answer.wallet, Reasons::OfferRefund); }),
        std::move(onFailure));
}

void TransferMarketService::InstantAnswer(const QString& teamInstanceId, const QString& offerId,
                                          Callback<ResolveOfferResponseDto> callback, FailureCallback onFailure) {
    // Sets the flag and tests its old value in one step. A call made while another is running
    // returns without calling either callback, so the caller must not wait for one. The flag
    // belongs to the service and not to an offer: while "o1" is being answered, a request for "o2"
    // is dropped too.
    if (std::exchange(_actionInFlight, true)) {
        return;
    }
    // Cleared once the caller's callback has returned, so that a second answer asked for from inside it is ignored.
    const auto landed = [this] { return qScopeGuard([this] { _actionInFlight = false; }); };
    const auto onAnswered = [this, teamInstanceId](const ResolveOfferResponseDto& answer) {
        ApplyWallet(answer.wallet, Reasons::InstantAnswer);
        // A bid that was turned down still has its wallet applied above, but brings no player, so
        // nothing else changes.
        if (answer.accepted) {
            // When the answer says accepted but carries no offer, the default record gives empty
            // ids to Acquired, and the squad change is still announced.
            const OfferDto offer = answer.offer.value_or(OfferDto());
            Acquired(teamInstanceId, offer.listingId, offer.offerId);
            DropTeamDocuments();
        }
    };
    Ask<ResolveOfferResponseDto>(
        {u"POST"_s, OfferPath(teamInstanceId, offerId, u"/instant-answer"_s), u"خطا در پاسخ فوری"_s, NullBody},
        [landed, callback = Hooked(std::move(callback), onAnswered)](const ResolveOfferResponseDto& answer) {
            // The guard has to be a named local. As a temporary it would end with its own
            // statement and clear the flag before the callback ran. It also clears the flag if the
            // callback throws.
            const auto guard = landed();
            callback(answer);
        },
        [landed, onFailure = std::move(onFailure)](const ApiFailure& failure) {
            // The failure path needs the same guard, or one refusal would leave the flag set and
            // block every later instant answer.
            const auto guard = landed();
            onFailure(failure);
        });
}

void TransferMarketService::AcceptOffer(const QString& teamInstanceId, const QString& offerId,
                                        Callback<ResolveOfferResponseDto> callback, FailureCallback onFailure) {
    // This is the selling side: the wallet is booked as a sale and the squad has lost a player.
    // Acquired is not called, as nothing was bought.
    const auto onSold = [this](const ResolveOfferResponseDto& answer) {
        ApplyWallet(answer.wallet, Reasons::MarketSale);
        DropTeamDocuments();
    };
    Ask<ResolveOfferResponseDto>(
        {u"POST"_s, OfferPath(teamInstanceId, offerId, u"/accept"_s), u"خطا در پذیرش پیشنهاد"_s},
        Hooked(std::move(callback), onSold), std::move(onFailure));
}

void TransferMarketService::DeclineOffer(const QString& teamInstanceId, const QString& offerId, Action<> callback,
                                         FailureCallback onFailure) {
    // Without a type argument this picks the Ask overload that ignores the answer's text. No
    // wallet is applied and no event is sent.
    Ask({u"POST"_s, OfferPath(teamInstanceId, offerId, u"/decline"_s), u"خطا در رد پیشنهاد"_s}, std::move(callback),
        std::move(onFailure));
}

void TransferMarketService::GetOfferSlots(const QString& teamInstanceId, Callback<OfferSlotsDto> callback,
                                          FailureCallback onFailure) {
    // A read like GetBuyList, so its wallet is applied without a reason.
    Ask<OfferSlotsDto>(
        {u"GET"_s, MarketPath(teamInstanceId, u"/offer-slots"_s), u"خطا در دریافت اسلات‌ها"_s},
        Hooked(std::move(callback), [this](const OfferSlotsDto& answer) { ApplyWallet(answer.wallet); }),
        std::move(onFailure));
}

void TransferMarketService::GetSellSuggestion(const QString& teamInstanceId, const QString& playerInstanceId,
                                              Callback<SellSuggestionDto> callback, FailureCallback onFailure) {
    Ask<SellSuggestionDto>({u"GET"_s, MarketPath(teamInstanceId, u"/sell-suggestion/"_s + Segment(playerInstanceId)),
                            u"خطا در دریافت پیشنهاد قیمت"_s},
                           std::move(callback), std::move(onFailure));
}

void TransferMarketService::CreateListing(const QString& teamInstanceId, const QString& playerInstanceId,
                                          qint64 askAmount, int durationHours, Callback<ListingViewDto> callback,
                                          FailureCallback onFailure) {
    // The ask and the duration are sent as given, with no check here against the bounds of
    // GetSellSuggestion. A refusal coded AskOutOfRange reaches the coach as the market's own
    // sentence.
    Ask<ListingViewDto>({u"POST"_s, MarketPath(teamInstanceId, u"/listings"_s), u"خطا در ثبت آگهی"_s,
                         Json::Serialize(ListingBody{playerInstanceId, askAmount, durationHours})},
                        std::move(callback), std::move(onFailure));
}

void TransferMarketService::GetListings(const QString& teamInstanceId, Callback<QList<ListingViewDto>> callback,
                                        FailureCallback onFailure) {
    Ask<QList<ListingViewDto>>(
        {u"GET"_s, MarketPath(teamInstanceId, u"/listings"_s), u"خطا در دریافت آگهی‌ها"_s},
        std::move(callback), std::move(onFailure));
}

void TransferMarketService::CancelListing(const QString& teamInstanceId, const QString& listingId, Action<> callback,
                                          FailureCallback onFailure) {
    Ask({u"DELETE"_s, MarketPath(teamInstanceId, u"/listings/"_s + Segment(listingId)), u"خطا در لغو آگهی"_s},
        std::move(callback), std::move(onFailure));
}

void TransferMarketService::GetUpdates(const QString& teamInstanceId, Callback<MarketUpdatesDto> callback,
                                       FailureCallback onFailure) {
    const auto onFeed = [this, teamInstanceId](const MarketUpdatesDto& feed) {
        // No reason is passed although the entries may carry amounts, so the feed refreshes the
        // balances without booking a flow.
        ApplyWallet(feed.wallet);
        for (const MarketUpdateDto& update : feed.updates) {
            // Only a won bid is a purchase. A sold listing was the team's own player, so it counts
            // for the squad check below but not for Acquired.
            if (update.kind == MarketUpdateKinds::OfferWon) {
                Acquired(teamInstanceId, update.listingId, update.offerId);
            }
        }
        // Tested once for the whole feed: one "offer_won" with one "listing_sold" gives a single
        // event, and a feed of nothing but "offer_rejected" gives none.
        if (ChangedTheSquad(feed)) {
            DropTeamDocuments();
        }
    };
    Ask<MarketUpdatesDto>(
        {u"GET"_s, MarketPath(teamInstanceId, u"/updates"_s), u"خطا در دریافت بروزرسانی‌ها"_s},
        Hooked(std::move(callback), onFeed), std::move(onFailure));
}

void TransferMarketService::AckUpdates(const QString& teamInstanceId, const std::optional<QStringList>& listingIds,
                                       const std::optional<QStringList>& offerIds,
                                       Callback<AckUpdatesResponseDto> callback, FailureCallback onFailure) {
    // The lists are serialized before this method returns, so the references need not outlive the
    // call. Nothing is changed locally on the answer.
    Ask<AckUpdatesResponseDto>({u"POST"_s, MarketPath(teamInstanceId, u"/updates/ack"_s),
                                u"خطا در تایید بروزرسانی‌ها"_s,
                                Json::Serialize(AckBody{listingIds, offerIds})},
                               std::move(callback), std::move(onFailure));
}

void TransferMarketService::ApplyWallet(const std::optional<WalletDto>& wallet, const QString& reason) {
    // A read brings the balances up to date, which is no flow of currency.
    WalletAnalytics::Apply(wallet, reason.isEmpty() ? QString() : QString(AnalyticsResourceItemTypes::TransferMarket),
                           this, reason);
}

void TransferMarketService::KeepOffers(const QString& teamInstanceId, const BuyListDto& list) {
    QList<MarketOfferCard> offers;
    // Candidates are picked by the server's clock, the one that a listing's expiry is measured
    // against.
    for (const BuyListSlotDto& slot : MarketOfferPolicy::Candidates(list.listingSlots, ServerClock::UtcNow())) {
        offers.append(MarketOfferPolicy::Card(slot));
    }
    // Analytics gets only the cards of the candidates, while the stored state below gets the whole
    // list.
    OfferAnalytics::RememberListings(offers);
    // The state is optional: when it is not registered, analytics has still been told and the rest
    // is skipped.
    if (auto* state = ServiceLocator::TryFind<MarketOffersState>()) {
        const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
        // Without the leagues service the list is stored under an empty league id.
        state->Replace(teamInstanceId, leagues ? leagues->LeagueId() : QString(), list);
    }
}

// The common end of each way to gain a player: an instant buy, an accepted instant answer, and a
// win seen in GetOffers or GetUpdates. It does not announce the squad change, so callers follow it
// with DropTeamDocuments, once for a whole batch.
void TransferMarketService::Acquired(const QString& teamInstanceId, const QString& listingId, const QString& offerId) {
    OfferAnalytics::MarketPurchased(listingId, offerId, teamInstanceId);
    if (auto* state = ServiceLocator::TryFind<MarketOffersState>()) {
        // Takes the bought listing out of the stored list at once, without waiting for the next
        // buy list to replace it.
        state->Remove(listingId);
    }
}

// Drops nothing itself: it sends the event and leaves the reaction to its listeners. Unlike the
// optional lookups above, this one uses Find and takes the event service as present.
void TransferMarketService::DropTeamDocuments() {
    ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
}
