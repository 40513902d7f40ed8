/*
 * Merges the shop's limited offers and the contextual offers into one list, hands it to the view
 * and ticks the view once a second. A change signalled by either service, a tick that finds an
 * offer over and a press on an offer that has gone all end in the same Refresh. The merge itself
 * is static and keeps no state, so the popup steps through the same offers in the same order.
 */
#include "offers/home/LimitedOfferHomeButton.h"

#include "foundation/http/ServerClock.h"
#include "offers/popup/LimitedOfferPopupPresenter.h"
#include "offers/popup/OfferPurchases.h"
#include "offers/service/ContextualOfferCardAdapter.h"
#include "offers/service/ContextualOfferService.h"
#include "shop/service/LimitedOfferPolicy.h"
#include "shop/service/ShopService.h"

namespace {

Task<> ShowOfferAsync(LimitedOfferDto offer) {
    co_await LimitedOfferPopupPresenter::ShowAsync(std::move(offer), true, true);
}

} // namespace

LimitedOfferHomeButton::LimitedOfferHomeButton(const Page* page) : _countdown(page) {
    auto* shop = ServiceLocator::TryFind<ShopService>();
    if (shop) {
        connect(shop, &ShopService::limitedOffersChanged, this, &LimitedOfferHomeButton::Refresh);
    }
    if (auto* contextual = ServiceLocator::TryFind<ContextualOfferService>()) {
        connect(contextual, &ContextualOfferService::changed, this, &LimitedOfferHomeButton::Refresh);
    }
    // Shows what the services already hold, so the button need not wait for the reload below. The
    // signals are connected before both.
    Refresh();
    if (shop) {
        // Its change comes back here.
        shop->RefreshLimitedOffersAsync();
    }
}

void LimitedOfferHomeButton::Refresh() {
    if (_refreshing) {
        return;
    }
    _refreshing = true;
    const Instant now = ServerClock::UtcNow();
    Display(CollectOffers(now), now);
    _refreshing = false;
}

void LimitedOfferHomeButton::Open(const LimitedOfferDto& offer) {
    const QString identity = OfferPurchases::Identity(offer);
    // The view's copy may be out of date by the time of the press, so the popup gets the freshly
    // collected offer of the same identity.
    QList<LimitedOfferDto> offers = CollectOffers(ServerClock::UtcNow());
    const auto found = std::ranges::find(offers, identity, &OfferPurchases::Identity);
    if (found == offers.end()) {
        Refresh();
        return;
    }
    Start(ShowOfferAsync(std::move(*found)));
}

QList<LimitedOfferDto> LimitedOfferHomeButton::CollectOffers(Instant now) {
    auto* shop = ServiceLocator::TryFind<ShopService>();
    const auto* contextual = ServiceLocator::TryFind<ContextualOfferService>();
    return CollectOffers(shop ? shop->ActiveLimitedOffers() : QList<LimitedOfferDto>(),
                         contextual ? contextual->ActiveOffers() : QList<ContextualOfferDto>(), now);
}

void LimitedOfferHomeButton::Display(QList<LimitedOfferDto> offers, Instant now) {
    _view.SetOffers(std::move(offers), [this](const LimitedOfferDto& offer) { Open(offer); }, now);
    if (_view.Count() == 0) {
        // With nothing to show there is nothing to tick. The next change signal leads through
        // Refresh back here and starts the countdown again.
        _countdown.Stop();
    } else if (!_countdown.IsRunning()) {
        // Started only when it is not running, so a refresh in between leaves the current one as
        // it is.
        _countdown.Every(std::chrono::seconds(1), [this] { OnTick(); });
    }
}

void LimitedOfferHomeButton::OnTick() {
    if (_view.Tick(ServerClock::UtcNow())) {
        // Refresh ticks the view again through SetOffers, which ignores the result, so this cannot
        // loop.
        Refresh();
    }
}

QList<LimitedOfferDto> LimitedOfferHomeButton::CollectOffers(const QList<LimitedOfferDto>& limited,
                                                             const QList<ContextualOfferDto>& contextual, Instant now) {
    QList<LimitedOfferDto> offers;
    const auto place = [&offers](const QString& code) {
        return std::ranges::find(offers, code, &LimitedOfferDto::code);
    };
    for (LimitedOfferDto& offer : LimitedOfferPolicy::FilterAndSort(limited, now)) {
        // The policy's order decides between two shop offers of one code: the first stays and the
        // later one is dropped.
        if (place(offer.code) == offers.end()) {
            offers.append(std::move(offer));
        }
    }
    for (const ContextualOfferDto& offer : contextual) {
        // The end is exclusive: an offer from 10:00 to 11:00 counts at 10:00 sharp and no longer
        // at 11:00 sharp.
        if (offer.startedAt > now || now >= offer.expiresAt) {
            continue;
        }
        if (std::optional<LimitedOfferDto> card = ContextualOfferCardAdapter::Create(offer)) {
            // With A and B from the shop and then two contextual cards of code B, the list ends as
            // A and the second card. An offer that yields no card leaves the shop's B in place.
            if (const auto held = place(card->code); held != offers.end()) {
                *held = std::move(*card);
            } else {
                offers.append(std::move(*card));
            }
        }
    }
    // A card that took over a slot brings its own sort order and expiry, and appended ones stand
    // at the end, so the whole list is sorted anew. Of two with sort order 1, the one ending at
    // 12:00 comes before the one ending at 13:00.
    std::ranges::stable_sort(offers, [](const LimitedOfferDto& left, const LimitedOfferDto& right) {
        return std::tie(left.sortOrder, left.expiresAt, left.code) <
               std::tie(right.sortOrder, right.expiresAt, right.code);
    });
    return offers;
}
