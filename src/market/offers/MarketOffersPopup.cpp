/*
 * Shows the live special offers as cards and carries a tap on one to the market page or to an
 * instant purchase. Setup ties the popup to a MarketOffersState, whose changes run Refresh; that
 * rebuilds texts, cards and watchers, or closes the popup when no offer is left. Taps bring only a
 * listing id, which is looked up again in the state before anything is done with it. A purchase in
 * flight blocks both actions and marks the cards busy until its answer lands. A one-second clock
 * drives the countdowns while some card still has one.
 */
#include "market/offers/MarketOffersPopup.h"

#include "foundation/analytics/OfferAnalytics.h"
#include "foundation/http/ServerClock.h"
#include "market/buy/MarketShortfall.h"
#include "market/buy/TransferCompletePopup.h"
#include "market/format/TransferMarketFormat.h"
#include "market/offers/MarketOfferPolicy.h"
#include "market/offers/MarketOffersState.h"
#include "market/page/TransferMarketPage.h"
#include "market/service/TransferMarketService.h"
#include "platform/core/Lifetime.h"
#include "team/leagues/LeaguesService.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/toasts/ToastManager.h"

namespace {

// The flag alone is not enough: a percentage of at least 1 and an old price above the current one
// are needed too. A price of 80 with a displayPrice of 100 and 20 percent counts; the same slot
// without a displayPrice does not.
bool IsDiscounted(const BuyListSlotDto& slot) {
    return slot.isDiscounted && slot.discountPercent >= 1 && slot.displayPrice && *slot.displayPrice > slot.price;
}

QString ShortfallWords(const std::optional<ShopShortfallDto>& details) {
    return details ? u"موجودی کافی نیست. لازم: %1."_s.arg(
                         TransferMarketFormat::Amount(details->required, details->currency))
                   : u"موجودی کافی نیست."_s;
}

// Empty without the service or without a team. The purchase uses it twice: as a guard before the
// request, and to tell on the answer whether the team is still the same.
QString PlayersTeamInstanceId() {
    const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    return leagues && leagues->HasTeam() ? leagues->TeamInstanceID() : QString();
}

} // namespace

void MarketOffersPopup::Setup(MarketOffersState& state) {
    // Without this, a second Setup would leave the earlier connection in place, and Refresh would
    // run for the old state as well.
    disconnect(_follow);
    _state = &state;
    _follow = connect(&state, &MarketOffersState::changed, this, &MarketOffersPopup::Refresh);
    Refresh();
    // Refresh has already closed the popup if there was nothing to show, so an empty popup is not
    // counted as opened. The types go out one per offer, with repeats.
    if (const QList<BuyListSlotDto> offers = state.Current(); !IsClosing() && !offers.isEmpty()) {
        QStringList types;
        for (const BuyListSlotDto& slot : offers) {
            types.append(MarketOfferPolicy::Type(slot));
        }
        OfferAnalytics::MarketPopupOpened(types);
    }
}

// One discounted offer is enough for the discount wording: three offers of which one is discounted
// get the plural text about discounts. Refresh returns before this call when the list is empty.
QString MarketOffersPopup::MessageFor(const QList<BuyListSlotDto>& offers) {
    const bool anyDiscounted = std::ranges::any_of(offers, IsDiscounted);
    if (offers.size() == 1) {
        return anyDiscounted
                   ? u"مربی! یه بازیکن خوب پیدا کردم که الان قیمتش فوق‌العاده‌ست! این تخفیف فقط تا پایان زمان پیشنهاده؛ بیا فرصت رو از دست ندیم!"_s
                   : u"مربی! یه سوپراستار پیدا کردم که می‌تونه تیممون رو قوی‌تر کنه! این پیشنهاد زمان محدودی داره؛ بیا فرصت رو از دست ندیم!"_s;
    }
    return anyDiscounted
               ? u"مربی! چند تا بازیکن خوب پیدا کردم؛ بین این پیشنهادها تخفیف‌های خوبی داریم! فرصت محدوده؛ بیا برای تقویت تیم انتخاب کنیم!"_s
               : u"مربی! چند تا بازیکن خوب برای تقویت تیممون پیدا کردم! این پیشنهادها زمان محدودی دارن؛ بیا فرصت رو از دست ندیم!"_s;
}

void MarketOffersPopup::OnViewClicked(const QString& listingId) {
    if (_purchaseInFlight || !CurrentOffer(listingId)) {
        return;
    }
    // Registered before Close, so that the move to the market page waits until the popup has
    // closed. The action holds just the listing id and does not touch the popup.
    OnClosed([listingId] {
        if (auto* menu = MenuManager::Instance()) {
            if (auto* market = menu->GoToPage<TransferMarketPage>()) {
                market->OpenListing(listingId);
            }
        }
    });
    Close();
}

void MarketOffersPopup::OnInstantBuyClicked(const QString& listingId) {
    const std::optional<BuyListSlotDto> slot = CurrentOffer(listingId);
    auto* market = ServiceLocator::TryFind<TransferMarketService>();
    const QString teamId = PlayersTeamInstanceId();
    // An offer that expired while its card was still on screen is no longer found in the state, so
    // a late tap ends here without a request.
    if (_purchaseInFlight || !slot || !ServerClock::IsSynced() || teamId.isEmpty() || !market) {
        return;
    }
    // Set before the request goes out, so that a second tap on any card is turned away by the
    // guard above while this one is pending.
    SetPurchaseInFlight(true);
    // Each answer lets go of the cards first, and then counts for nothing once the coach has another team.
    const auto landed = [self = QPointer(this), teamId] {
        // The popup may be gone when the answer comes. The result still depends on the team alone,
        // so the coach learns how the purchase went even after closing the popup.
        if (self) {
            self->SetPurchaseInFlight(false);
        }
        return PlayersTeamInstanceId() == teamId;
    };
    market->InstantBuy(
        teamId, listingId,
        [landed, state = _state, slot = *slot](const BuyResponseDto& answer) {
            if (!landed()) {
                return;
            }
            if (state) {
                // This makes the state emit its change, which brings Refresh back here: the bought
                // card goes, and the popup closes if it was the last. The state is held by a
                // QPointer, as it too may be gone by now.
                state->Remove(slot.listingId);
            }
            const bool hasPlayer = answer.playerInstance.has_value();
            // The paid amount is used only when the answer carries a player; otherwise the price
            // of the slot as it was tapped stands in.
            PopupManager::Show<TransferCompletePopup>(answer.playerInstance, hasPlayer ? answer.amountPaid : slot.price,
                                                      slot.currency);
        },
        [landed, teamId](const ApiFailure& failure) {
            // The order matters: after a change of team no alert is raised either. When Alert
            // returns true, the toast and the new read of the list are skipped.
            if (!landed() || MarketShortfall::Alert(failure, ShortfallWords)) {
                return;
            }
            ToastManager::Instance()->FireToast(failure.message);
            // Offers sold meanwhile leave the list.
            if (auto* service = ServiceLocator::TryFind<TransferMarketService>()) {
                service->GetBuyList(teamId, {}, {});
            }
        });
}

void MarketOffersPopup::Refresh() {
    const QList<BuyListSlotDto> offers = _state ? _state->Current() : QList<BuyListSlotDto>();
    if (offers.isEmpty()) {
        // The cards go before the watchers, because each card holds a plain pointer to a watcher
        // that the vector owns.
        _cards.Set({});
        _watchers.clear();
        _clock.Stop();
        Close();
        return;
    }
    _assistantMessage = MessageFor(offers);
    _offersHint = offers.size() > 1 ? u"%1 پیشنهاد؛ برای دیدن بقیه، بالا بکش"_s.arg(offers.size()) : QString();

    const QString leagueId = _state->LeagueId();
    QList<TransferPlayerCard> cards;
    std::vector<std::unique_ptr<MarketOfferVisibility>> watchers;
    for (const BuyListSlotDto& slot : offers) {
        TransferPlayerCard& card = cards.emplace_back(TransferPlayerCard::SetupPreview(slot, true));
        // A rebuild can come in the middle of a purchase, and new cards would otherwise look ready
        // to be tapped.
        card.SetBusy(_purchaseInFlight);
        card.visibility = watchers.emplace_back(std::make_unique<MarketOfferVisibility>()).get();
        card.visibility->Setup(slot, leagueId, [this](const BuyListSlotDto& shown, const QString& league) {
            // A rebuild makes new watchers that know nothing of earlier reports. This set outlives
            // them, so a listing is reported once per popup however often its card is remade.
            if (!_seenCards.contains(shown.listingId)) {
                _seenCards.insert(shown.listingId);
                MarketOfferVisibility::ReportShown(shown, league);
            }
        });
    }
    // Every card is made anew, as the state may have changed anything of them.
    _cards.Set({});
    _cards.Set(std::move(cards));
    // Replacing the vector destroys the old watchers, so it waits until the old cards are out of
    // the model. Moving it leaves the new watchers at the addresses that the new cards already
    // hold.
    _watchers = std::move(watchers);
    emit changed();
    emit cardsReset();
    // Starts the countdowns for the new cards, or stops a clock left from the old ones if none of
    // them counts.
    Tick();
}

// Searches the offers live at this moment, not the cards on screen, and returns a copy that stays
// valid when the state changes.
std::optional<BuyListSlotDto> MarketOffersPopup::CurrentOffer(const QString& listingId) const {
    if (!_state) {
        return std::nullopt;
    }
    for (const BuyListSlotDto& slot : _state->Current()) {
        if (slot.listingId == listingId) {
            return slot;
        }
    }
    return std::nullopt;
}

void MarketOffersPopup::SetPurchaseInFlight(bool inFlight) {
    _purchaseInFlight = inFlight;
    for (int index = 0; index < _cards.Count(); ++index) {
        _cards.Update(index, [inFlight](TransferPlayerCard& card) { card.SetBusy(inFlight); });
    }
}

void MarketOffersPopup::Tick() {
    bool isCounting = false;
    for (int index = 0; index < _cards.Count(); ++index) {
        if (_cards.Rows().at(index).IsCounting()) {
            _cards.Update(index, &TransferPlayerCard::Tick);
            // Asked again after the card's tick: a card that has just run down no longer keeps the
            // clock going. With three cards of which one still counts, the clock is set for
            // another second.
            isCounting = isCounting || _cards.Rows().at(index).IsCounting();
        }
    }
    if (isCounting) {
        _clock.Once(1s, [this] { Tick(); });
    } else {
        _clock.Stop();
    }
}
