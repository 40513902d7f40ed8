/*
 * Runs the buy tab: the listings on the market, the player's own pending bids and the countdowns
 * of both. Load sends two independent requests, whose answers replace the rows in OnBuyList and
 * OnOffers. Both then call RunClock, which keeps one timer going while the tab is shown and
 * something counts. Clicks find their row by id, as rows can change while a request is under way.
 * Request callbacks that need the tab are wrapped in WhileAlive or hold a QPointer, as an answer
 * can come after the tab is gone.
 */
#include "market/buy/TransferBuyTab.h"

#include "foundation/http/ServerClock.h"
#include "market/buy/BidSheetPopup.h"
#include "market/buy/MarketShortfall.h"
#include "market/buy/TransferCompletePopup.h"
#include "market/format/MarketCountdown.h"
#include "market/format/TransferMarketFormat.h"
#include "market/offers/MarketOfferPolicy.h"
#include "market/service/TransferMarketService.h"
#include "platform/core/Lifetime.h"
#include "team/leagues/LeaguesService.h"
#include "ui/popups/PopupManager.h"
#include "ui/toasts/ToastManager.h"

namespace {

constexpr TimeSpan FlashTime = 1200ms;

void Toast(const QString& message) {
    ToastManager::Instance()->FireToast(message);
}

QString ShortfallWords(const std::optional<ShopShortfallDto>& details) {
    return details ? u"موجودی کافی نیست. لازم: %1. از فروشگاه شارژ کن."_s.arg(
                         TransferMarketFormat::Amount(details->required, details->currency))
                   : u"موجودی کافی نیست. از فروشگاه شارژ کن."_s;
}

// The amount goes in without a currency because the words already say coins, the currency of the
// instant answer's cost.
QString InstantAnswerShortfallWords(const std::optional<ShopShortfallDto>& details) {
    return details ? u"سکه کافی نیست. لازم: %1 سکه."_s.arg(details->required) : u"سکه کافی نیست."_s;
}

TransferMarketService& Service() {
    return ServiceLocator::Find<TransferMarketService>();
}

} // namespace

// _isShown has to be set before Tick, which ends in RunClock, and that stops the clock of a hidden
// tab. Tick also brings old countdowns up to date before the new lists arrive.
void TransferBuyTab::Show(const QString& teamInstanceId) {
    _teamInstanceId = teamInstanceId;
    _isShown = true;
    Tick();
    Load();
}

// An answer that comes after this still fills the rows, but RunClock starts no timer for it.
// Clearing the set lets the next showing report its offer cards again.
void TransferBuyTab::Hide() {
    _isShown = false;
    _clock.Stop();
    _shownOfferCards.clear();
}

// Does nothing while a list is under way or before a team is known. _isLoading follows the buy
// list alone and is cleared by OnBuyList or OnBuyListFailed; the request for the offers is not
// tracked.
void TransferBuyTab::Load() {
    if (_isLoading || _teamInstanceId.isEmpty()) {
        return;
    }
    _isLoading = true;
    _errorText.clear();
    _isEmpty = false;
    emit changed();
    Service().GetBuyList(_teamInstanceId, WhileAlive(this, [this](const BuyListDto& list) { OnBuyList(list); }),
                         WhileAlive(this, [this](const ApiFailure& failure) { OnBuyListFailed(failure); }));
    // A failure leaves the bids that were shown.
    Service().GetOffers(_teamInstanceId, WhileAlive(this, [this](const OffersListDto& offers) { OnOffers(offers); }),
                        {});
}

// The id waits in _focusListingId until OnBuyList takes it, because the row can be found only once
// a list is there.
void TransferBuyTab::FocusListing(const QString& listingId, const QString& teamInstanceId) {
    _focusListingId = listingId;
    Show(teamInstanceId);
}

void TransferBuyTab::OnRefreshClicked() {
    if (!CanRefresh()) {
        return;
    }
    _isRefreshing = true;
    emit changed();
    // Holds a bare this, so it may be called only from callbacks wrapped in WhileAlive. Both call
    // it first, so that the refresh has ended before the list or a message appears.
    const auto done = [this] {
        _isRefreshing = false;
        emit changed();
    };
    Service().RefreshBuyList(_teamInstanceId,
                             WhileAlive(this,
                                        [this, done](const BuyListDto& list) {
                                            done();
                                            OnBuyList(list);
                                        }),
                             WhileAlive(this, [done](const ApiFailure& failure) {
                                 done();
                                 if (!MarketShortfall::Alert(failure, ShortfallWords)) {
                                     Toast(failure.message);
                                 }
                             }));
}

void TransferBuyTab::OnOfferClicked(const QString& listingId) {
    const int index = IndexOfListing(listingId);
    if (index >= 0 && _cards.Rows().at(index).CanBuy()) {
        // The sheet takes its own copy of the slot, so a reload of the rows does not change it
        // while it is open.
        PopupManager::Show<BidSheetPopup>(_teamInstanceId, _cards.Rows().at(index).slot,
                                          WhileAlive(this, [this] { Load(); }));
    }
}

void TransferBuyTab::OnInstantBuyClicked(const QString& listingId) {
    const int index = IndexOfListing(listingId);
    if (index < 0 || !_cards.Rows().at(index).CanBuy()) {
        return;
    }
    // Copied because the row may be replaced or removed before the answer comes, while its id and
    // currency are still needed.
    const BuyListSlotDto slot = _cards.Rows().at(index).slot;
    SetCardBusy(listingId, true);
    // The success callback is not wrapped in WhileAlive: the completion popup is shown even when
    // the tab is gone, and the QPointer guards only the removal of the card.
    Service().InstantBuy(
        _teamInstanceId, listingId,
        [self = QPointer(this), slot](const BuyResponseDto& answer) {
            // The index is looked up again, since other rows may have moved. It is -1 when the tab
            // is gone, and below 0 when a newer list no longer has the listing.
            if (const int bought = self ? self->IndexOfListing(slot.listingId) : -1; bought >= 0) {
                self->_cards.Remove(bought);
                emit self->changed();
            }
            PopupManager::Show<TransferCompletePopup>(answer.playerInstance, answer.amountPaid, slot.currency);
        },
        WhileAlive(this, [this, listingId](const ApiFailure& failure) {
            SetCardBusy(listingId, false);
            // A lack of money says nothing about the listing, so the list stays. After any other
            // failure it is loaded again, as the card may be out of date.
            if (!MarketShortfall::Alert(failure, ShortfallWords)) {
                Toast(failure.message);
                Load();
            }
        }));
}

void TransferBuyTab::OnWithdrawClicked(const QString& offerId) {
    const int index = IndexOfOffer(offerId);
    // A busy offer is refused, so a second tap does not send the withdrawal twice.
    if (index < 0 || _offers.Rows().at(index).isBusy) {
        return;
    }
    SetOfferBusy(offerId, true);
    Service().WithdrawOffer(_teamInstanceId, offerId,
                            WhileAlive(this,
                                       [this](const ResolveOfferResponseDto&) {
                                           Toast(u"پیشنهاد لغو شد و مبلغ برگشت داده شد"_s);
                                           Load();
                                       }),
                            WhileAlive(this, [this, offerId](const ApiFailure& failure) {
                                SetOfferBusy(offerId, false);
                                Toast(failure.message);
                            }));
}

void TransferBuyTab::OnInstantAnswerClicked(const QString& offerId) {
    const int index = IndexOfOffer(offerId);
    if (index < 0 || _offers.Rows().at(index).isBusy || !_offers.Rows().at(index).canInstantAnswer) {
        return;
    }
    // Copied for the completion popup: the answer supplies the player, the offer its amount and
    // currency.
    const OfferDto offer = _offers.Rows().at(index).offer;
    SetOfferBusy(offerId, true);
    Service().InstantAnswer(_teamInstanceId, offerId,
                            WhileAlive(this,
                                       [this, offer](const ResolveOfferResponseDto& answer) {
                                           // A request that succeeds may still carry a no. Either
                                           // way the offer is decided, so the lists are loaded
                                           // again.
                                           if (answer.accepted) {
                                               PopupManager::Show<TransferCompletePopup>(answer.playerInstance,
                                                                                         offer.amount, offer.currency);
                                           } else {
                                               Toast(u"پیشنهادت پذیرفته نشد؛ مبلغ برگشت داده شد"_s);
                                           }
                                           Load();
                                       }),
                            WhileAlive(this, [this, offerId](const ApiFailure& failure) {
                                SetOfferBusy(offerId, false);
                                if (!MarketShortfall::Alert(failure, InstantAnswerShortfallWords)) {
                                    Toast(failure.message);
                                }
                            }));
}

// Prefers the first card that takes offers and falls back to the first card of all: a match at 2
// gives 2, no match gives max(-1, 0) = 0, and an empty list gives -1.
int TransferBuyTab::TutorialCardIndex() const {
    const int canOffer = _cards.IndexOf(true, &TransferPlayerCard::canOffer);
    return _cards.Count() == 0 ? -1 : std::max(canOffer, 0);
}

// Replaces the listings after a load or a refresh. The new rows are set before the clock and the
// focus are dealt with, as both look at them.
void TransferBuyTab::OnBuyList(const BuyListDto& list) {
    _isLoading = false;
    _errorText.clear();
    _isEmpty = list.listingSlots.isEmpty();
    _refreshCost = QString::number(list.refreshCostCoins);
    _refreshAt = list.refreshAt;
    _hasRefreshAt = true;

    QList<TransferPlayerCard> cards;
    // Cards hold plain pointers to their watchers. Each watcher is allocated on its own, so its
    // address stays the same while this vector grows and when it is moved into _offerWatchers.
    std::vector<std::unique_ptr<MarketOfferVisibility>> watchers;
    for (const BuyListSlotDto& slot : list.listingSlots) {
        WatchOffer(cards.emplace_back(TransferPlayerCard::Setup(slot)), watchers);
    }
    _cards.Set(std::move(cards));
    // The cards have let go of the watchers of the last list.
    _offerWatchers = std::move(watchers);
    emit changed();

    TickRefresh();
    RunClock();
    if (!_focusListingId.isEmpty()) {
        // The exchange empties the id before Focus runs, so a later reload does not scroll to and
        // flash the same card again.
        Focus(std::exchange(_focusListingId, {}));
    }
}

// Gives a card a watcher only if the policy takes its slot as a candidate. That is judged by
// server time, so without a synced clock no card of this list is watched.
void TransferBuyTab::WatchOffer(TransferPlayerCard& card,
                                std::vector<std::unique_ptr<MarketOfferVisibility>>& watchers) {
    if (!ServerClock::IsSynced() || !MarketOfferPolicy::IsCandidate(card.slot, ServerClock::UtcNow())) {
        return;
    }
    // Leagues are optional here: without the service the league id is empty, and the offer is
    // watched all the same.
    const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    card.visibility = watchers.emplace_back(std::make_unique<MarketOfferVisibility>()).get();
    card.visibility->Setup(card.slot, leagues ? leagues->LeagueId() : QString(),
                           [this](const BuyListSlotDto& slot, const QString& leagueId) {
                               // The set outlives reloads, so a listing is reported once per
                               // showing of the tab, however often its card is rebuilt.
                               if (!_shownOfferCards.contains(slot.listingId)) {
                                   _shownOfferCards.insert(slot.listingId);
                                   MarketOfferVisibility::ReportShown(slot, leagueId);
                               }
                           });
}

// Leaves the earlier cards and a waiting _focusListingId in place, so the next list that arrives
// can still be focused.
void TransferBuyTab::OnBuyListFailed(const ApiFailure& failure) {
    _isLoading = false;
    _errorText = failure.message;
    emit changed();
}

// Keeps only pending offers; decided ones drop out of the rows. The cost of an instant answer
// comes from a further request, sent only when some card can use it.
void TransferBuyTab::OnOffers(const OffersListDto& offers) {
    QList<TransferMyOfferCard> cards;
    for (const OfferDto& offer : offers) {
        if (offer.status == OfferStatus::Pending) {
            cards.append(TransferMyOfferCard::Setup(offer));
        }
    }
    _offers.Set(std::move(cards));
    if (std::ranges::any_of(_offers.Rows(), &TransferMyOfferCard::canInstantAnswer)) {
        Service().GetOfferSlots(
            _teamInstanceId,
            WhileAlive(this,
                       [this](const OfferSlotsDto& answer) { ShowInstantAnswerCost(answer.instantAnswerCostCoins); }),
            {});
    }
    // Checked on every answer, because an offer can arrive already due, without a tick in which it
    // ran out.
    if (std::ranges::any_of(_offers.Rows(), &TransferMyOfferCard::IsDue)) {
        _dueOffers.RanOut();
    } else {
        _dueOffers.Runs();
    }
    RunClock();
}

// The server gives one cost for all offers, so it is written to every row. It comes after the rows
// were set, which is why it is not part of Setup.
void TransferBuyTab::ShowInstantAnswerCost(int coins) {
    for (int index = 0; index < _offers.Count(); ++index) {
        _offers.Update(index, [coins](TransferMyOfferCard& card) { card.instantAnswerCost = QString::number(coins); });
    }
}

void TransferBuyTab::Focus(const QString& listingId) {
    const int index = IndexOfListing(listingId);
    if (index < 0) {
        Toast(u"این پیشنهاد دیگر در بازار فعال نیست؛ فهرست تازه شد."_s);
        return;
    }
    emit focusRequested(index);
    _cards.Update(index, [](TransferPlayerCard& card) { card.isFlashing = true; });
    // The listing is looked up again when the flash ends: within those 1200 ms a reload or a
    // purchase may have moved or removed its row, and the old index could then hit another card.
    _flash.Once(FlashTime, [this, listingId] {
        if (const int flashed = IndexOfListing(listingId); flashed >= 0) {
            _cards.Update(flashed, [](TransferPlayerCard& card) { card.isFlashing = false; });
        }
    });
}

// Moves all countdowns on by one step. Rows that are not counting are left alone, which spares
// them an update every second.
void TransferBuyTab::Tick() {
    TickRefresh();
    for (int index = 0; index < _cards.Count(); ++index) {
        if (_cards.Rows().at(index).IsCounting()) {
            _cards.Update(index, &TransferPlayerCard::Tick);
        }
    }
    bool anyFellDue = false;
    for (int index = 0; index < _offers.Count(); ++index) {
        if (_offers.Rows().at(index).IsCounting()) {
            _offers.Update(index, &TransferMyOfferCard::Tick);
            // Read after the offer's own Tick, so that running out is noticed in the same second.
            // The flag gathers all offers, and RanOut is called once however many fell due
            // together.
            anyFellDue = anyFellDue || _offers.Rows().at(index).IsDue();
        }
    }
    if (anyFellDue) {
        _dueOffers.RanOut();
    }
    RunClock();
}

// Without a refresh time there is nothing to show. The time comes from OnBuyList and is dropped
// here once it has passed.
void TransferBuyTab::TickRefresh() {
    if (!_hasRefreshAt) {
        return;
    }
    const TimeSpan remaining = ServerClock::Until(_refreshAt);
    _refreshCountdown = MarketCountdown::Text(remaining);
    emit countdownChanged();
    if (remaining > 0s) {
        _renewal.Runs();
    } else {
        // Cleared before RanOut, so that one refresh time runs out only once: with 1 s left Runs
        // is called, at 0 s RanOut, and later ticks return early until a new list brings another
        // time.
        _hasRefreshAt = false;
        _renewal.RanOut();
    }
}

// Can be called after any change of rows or visibility. A clock that is already running is left as
// it is, so frequent calls do not keep putting off the next tick.
void TransferBuyTab::RunClock() {
    const bool counts = _hasRefreshAt || std::ranges::any_of(_cards.Rows(), &TransferPlayerCard::IsCounting) ||
                        std::ranges::any_of(_offers.Rows(), &TransferMyOfferCard::IsCounting);
    if (!_isShown || !counts) {
        _clock.Stop();
    } else if (!_clock.IsRunning()) {
        _clock.Every(1s, [this] { Tick(); });
    }
}

// Takes an id and not an index, because it is also called from late answers. A listing that has
// left the rows is ignored.
void TransferBuyTab::SetCardBusy(const QString& listingId, bool isBusy) {
    if (const int index = IndexOfListing(listingId); index >= 0) {
        _cards.Update(index, [isBusy](TransferPlayerCard& card) { card.SetBusy(isBusy); });
    }
}

// The counterpart for the player's own offers; an offer that a reload has removed is likewise
// ignored.
void TransferBuyTab::SetOfferBusy(const QString& offerId, bool isBusy) {
    if (const int index = IndexOfOffer(offerId); index >= 0) {
        _offers.Update(index, [isBusy](TransferMyOfferCard& card) { card.isBusy = isBusy; });
    }
}
