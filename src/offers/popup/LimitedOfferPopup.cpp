/*
 * Runs one offer's popup around a card: it loads the store price, buys, steps to neighbouring
 * offers and closes when the offer ends or leaves the lists. Setup fills the card first, since the
 * message, the browsing and the purchase all read the offer from it. Whatever follows the popup,
 * be it a destination, the next offer or a purchase result, is handed to OnClosed just before
 * Close. Such callbacks carry copies of what they need, so they do not depend on the popup.
 */
#include "offers/popup/LimitedOfferPopup.h"

#include "foundation/http/ServerClock.h"
#include "offers/home/LimitedOfferHomeButton.h"
#include "offers/popup/LimitedOfferPopupPresenter.h"
#include "offers/popup/OfferDestinationNavigation.h"
#include "offers/popup/OfferPurchases.h"
#include "offers/service/ContextualOfferService.h"
#include "offers/service/OfferCopy.h"
#include "offers/shop/LimitedOffersSection.h"
#include "platform/core/Log.h"
#include "shop/purchases/IapService.h"
#include "shop/service/LimitedOfferPolicy.h"
#include "shop/service/ShopService.h"

namespace {

Task<> ShowOfferAsync(LimitedOfferDto offer) {
    co_await LimitedOfferPopupPresenter::ShowAsync(std::move(offer), true, true);
}

} // namespace

LimitedOfferPopup::LimitedOfferPopup() {
    connect(&_card, &LimitedOfferCard::changed, this, &LimitedOfferPopup::changed);
}

void LimitedOfferPopup::Setup(LimitedOfferDto offer, bool browseOffers) {
    auto& shop = ServiceLocator::Find<ShopService>();
    auto& contextual = ServiceLocator::Find<ContextualOfferService>();
    connect(&shop, &ShopService::limitedOffersChanged, this, &LimitedOfferPopup::OnOffersChanged);
    connect(&contextual, &ContextualOfferService::changed, this, &LimitedOfferPopup::OnOffersChanged);
    const QString productId = offer.IapProductId();
    _card.Setup(offer, [this] { Start(BuyAsync()); }, [this] { OnExpired(); });

    RefreshMessage();
    // The message counts the time down unless the server gave the words.
    if (offer.description.trimmed().isEmpty()) {
        _messageClock.Every(std::chrono::seconds(1), [this] { RefreshMessage(); });
    }
    _destinationText =
        offer.contextualOffer ? OfferCopy::DestinationLabel(offer.contextualOffer->destination) : QString();
    // Without browsing the list is empty, so the offer has no index and no page text appears.
    ConfigureBrowsing(browseOffers ? LimitedOfferHomeButton::CollectOffers(ServerClock::UtcNow())
                                   : QList<LimitedOfferDto>());
    // Comes after the card's Setup, which would otherwise wipe out a store price that had already
    // arrived.
    Start(LoadStorePriceAsync(productId));
}

void LimitedOfferPopup::OpenDestination() {
    // Copied out of the card, as the callback runs only once the popup has closed.
    std::optional<ContextualOfferDto> offer = _card.Offer() ? _card.Offer()->contextualOffer : std::nullopt;
    OnClosed([offer = std::move(offer)] { OfferDestinationNavigation::Open(offer); });
    Close();
}

// Needs a card that holds an offer. Gives -1 when that offer is not in the browse list, which
// callers take as no position to show or to step from.
qsizetype LimitedOfferPopup::BrowseIndex() const {
    const QString shown = OfferPurchases::Identity(*_card.Offer());
    const auto found = std::ranges::find(_browseOffers, shown, &OfferPurchases::Identity);
    return found == _browseOffers.cend() ? -1 : found - _browseOffers.cbegin();
}

void LimitedOfferPopup::ConfigureBrowsing(const QList<LimitedOfferDto>& offers) {
    const Instant now = ServerClock::UtcNow();
    _browseOffers.clear();
    std::ranges::copy_if(offers, std::back_inserter(_browseOffers), [now](const LimitedOfferDto& card) {
        return LimitedOfferPolicy::IsAvailableForPurchase(card, now);
    });
    // The third of five has index 2 and reads as 3 of 5. An offer that stands alone gets no page
    // text.
    const qsizetype index = BrowseIndex();
    _pageText = index < 0 || _browseOffers.size() < 2 ? QString()
                                                      : u"پیشنهاد %1 از %2"_s.arg(index + 1).arg(_browseOffers.size());
    emit changed();
}

void LimitedOfferPopup::NavigateOffer(int direction) {
    if (!CanStep()) {
        return;
    }
    // Collected anew, since offers may have come or gone since the popup opened. The page text is
    // brought up to date even if no step can follow.
    ConfigureBrowsing(LimitedOfferHomeButton::CollectOffers(ServerClock::UtcNow()));
    const qsizetype index = BrowseIndex();
    const qsizetype count = _browseOffers.size();
    if (index < 0 || count < 2) {
        return;
    }
    // Adding the count keeps the sum from going negative. With three offers, a step of -1 from
    // index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from index 2 gives 0, so stepping wraps
    // at both ends.
    LimitedOfferDto target = _browseOffers.at((index + direction + count) % count);
    _navigating = true;
    emit changed();
    // The next offer opens in a popup of its own, and only after this one has closed.
    OnClosed([target = std::move(target)] { Start(ShowOfferAsync(target)); });
    Close();
}

Task<> LimitedOfferPopup::BuyAsync() {
    // The popup may be destroyed while the purchase is under way, so after the wait its members
    // are touched only if this pointer still holds.
    const QPointer self(this);
    const LimitedOfferDto offer = *_card.Offer();
    std::optional<IapPurchaseFlowResult> result;
    try {
        result = co_await ServiceLocator::Find<OfferPurchases>().BuyAsync(offer, Application::ExitToken());
    } catch (const std::exception& failure) {
        // An exception becomes a failed result, so it reaches the player in the same way as any
        // other result.
        result = IapPurchaseFlowResult{.errorMessage = QString::fromUtf8(failure.what())};
    }
    // A cancelled purchase leaves the popup open for another try.
    if (!self || !result || result->IsCanceled()) {
        co_return;
    }
    OnClosed([result = *result, offer] { LimitedOffersSection::ShowResult(result, offer); });
    Close();
}

void LimitedOfferPopup::OnOffersChanged() {
    const std::optional<LimitedOfferDto>& offer = _card.Offer();
    // A purchase may itself change the lists. While it runs, the popup stays and BuyAsync decides
    // about closing.
    if (!offer || _card.IsBusy() || IsClosing()) {
        return;
    }
    // A contextual offer is judged by its own service, even if the shop has an offer of the same
    // code; a shop offer is looked up by code.
    const bool stays =
        offer->contextualOffer
            ? ServiceLocator::Find<ContextualOfferService>().IsActive(*offer->contextualOffer)
            : std::ranges::any_of(ServiceLocator::Find<ShopService>().ActiveLimitedOffers(),
                                  [&offer](const LimitedOfferDto& held) { return held.code == offer->code; });
    if (!stays) {
        Close();
    }
}

void LimitedOfferPopup::OnExpired() {
    // If pruning signals a change, OnOffersChanged may already have begun to close the popup,
    // hence the check below.
    ServiceLocator::Find<ShopService>().PruneExpiredLimitedOffers();
    if (!IsClosing()) {
        Close();
    }
}

void LimitedOfferPopup::RefreshMessage() {
    const std::optional<LimitedOfferDto>& offer = _card.Offer();
    QString message = OfferCopy::AssistantMessage(offer ? &*offer : nullptr, ServerClock::UtcNow());
    // The clock calls this every second, but the signal goes out only when the words differ.
    if (message != _assistantMessage) {
        _assistantMessage = std::move(message);
        emit messageChanged();
    }
}

Task<> LimitedOfferPopup::LoadStorePriceAsync(QString productId) {
    auto* store = ServiceLocator::TryFind<IapService>();
    if (!store) {
        co_return;
    }
    const QPointer self(this);
    try {
        const std::optional<IapProductInfo> product =
            co_await store->GetProductAsync(productId, Application::ExitToken());
        // The popup is checked first, as it may have gone during the wait. A product other than
        // the requested one is ignored, so its price cannot make this offer buyable.
        if (self && product && product->productId == productId) {
            _card.SetStorePrice(product->price);
        }
    } catch (const std::exception& failure) {
        // After a failure the card keeps the offer's own price text but cannot be bought, since no
        // store price has arrived.
        Log::Warning(u"[LimitedOfferPopup] Store price unavailable: "_s + QString::fromUtf8(failure.what()));
    }
}
