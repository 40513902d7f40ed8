/*
 * Keeps the list of offer cards in step with the offers that can be shown, asks the store for
 * their prices and carries out purchases. Changes in the shop's list, changes in the contextual
 * list and the end of the first refresh all lead to Rebuild, which replaces every card and cancels
 * the price query of the previous ones. Price loading and buying run across waits in which cards
 * may vanish, so they hold guarded pointers or copies. A purchase ends in ShowResult, which needs
 * neither the card nor the section.
 */
#include "offers/shop/LimitedOffersSection.h"

#include "foundation/http/ServerClock.h"
#include "offers/home/LimitedOfferHomeButton.h"
#include "offers/popup/OfferDestinationNavigation.h"
#include "offers/popup/OfferPurchases.h"
#include "offers/service/ContextualOfferService.h"
#include "offers/service/OfferCopy.h"
#include "platform/core/Log.h"
#include "shop/purchases/IapService.h"
#include "shop/result/PurchaseResultPopup.h"
#include "shop/service/ShopService.h"
#include "ui/popups/PopupManager.h"

#include <memory>

namespace {

QString Message(const IapPurchaseFlowResult& result) {
    if (result.IsSuccess()) {
        // A success may still be unverified; the text then says that it is recorded and will be
        // applied after confirmation.
        return result.verified
                   ? u"خرید با موفقیت انجام شد!"_s
                   : u"خرید ثبت شد و پس از تایید به حساب شما اعمال می‌شود."_s;
    }
    return result.errorMessage.isNull() ? u"خرید ناموفق بود"_s : result.errorMessage;
}

} // namespace

LimitedOffersSection::LimitedOffersSection(const Page* page) : _page(page) {
    auto* shop = ServiceLocator::TryFind<ShopService>();
    // Without the shop the section stays empty. RefreshAsync counts on this return, as it fetches
    // the same service without a null check.
    if (!shop) {
        return;
    }
    connect(shop, &ShopService::limitedOffersChanged, this, &LimitedOffersSection::Rebuild);
    if (auto* contextual = ServiceLocator::TryFind<ContextualOfferService>()) {
        connect(contextual, &ContextualOfferService::changed, this, &LimitedOffersSection::Rebuild);
    }
    // Shows the offers known already, without waiting for the server's answer.
    Rebuild();
    Start(RefreshAsync());
}

LimitedOffersSection::~LimitedOffersSection() {
    // Ends only the price query; a purchase under way hangs on the application's exit token and
    // goes on.
    _pricesStop.request_stop();
}

void LimitedOffersSection::Rebuild() {
    // A call that arrives during a rebuild is dropped, not queued.
    if (_rebuilding) {
        return;
    }
    _rebuilding = true;
    const QList<LimitedOfferDto> offers = LimitedOfferHomeButton::CollectOffers(ServerClock::UtcNow());
    // Has to run while _cards still holds the old cards. With cards A and B and offers B and C, A
    // is missing, so an offer has left; with card B alone and the same offers, none has.
    const bool offerLeft = std::ranges::any_of(_cards, [&offers](const LimitedOfferCard* card) {
        return std::ranges::find(offers, OfferPurchases::Identity(*card->Offer()), &OfferPurchases::Identity) ==
               offers.cend();
    });
    // A stop source stays stopped for good, so a fresh one is needed, or the next query's token
    // would be cancelled from the start.
    _pricesStop.request_stop();
    _pricesStop = {};
    // The template lets go of the old cards before they go.
    const QList<LimitedOfferCard*> old = std::exchange(_cards, {});
    for (const LimitedOfferDto& offer : offers) {
        auto* card = new LimitedOfferCard(_page);
        card->setParent(this);
        card->Setup(offer, [card] { Start(BuyAsync(card)); }, [this] { Rebuild(); });
        _cards.append(card);
    }
    emit changed();
    for (LimitedOfferCard* card : old) {
        // Deferred because this rebuild may have been called from one of these very cards, through
        // the callback given to Setup.
        card->deleteLater();
    }
    if (offerLeft) {
        ScrollPageToTop();
    }
    if (!_cards.isEmpty()) {
        Start(LoadPricesAsync({_cards.cbegin(), _cards.cend()}, _pricesStop.get_token()));
    }
    _rebuilding = false;
}

// The page's own scrolling column: the pager around it is a Flickable too, but doesn't clip.
void LimitedOffersSection::ScrollPageToTop() const {
    QQuickItem* view = _place ? _place->parentItem() : nullptr;
    // Matches by class name, which also accepts types derived from Flickable. If no ancestor fits,
    // the walk ends at null and nothing scrolls.
    while (view && !(view->inherits("QQuickFlickable") && view->clip())) {
        view = view->parentItem();
    }
    // Which also ends a flick under way.
    if (view) {
        // The content's top is at originY, which needn't be zero.
        view->setProperty("contentY", view->property("originY"));
    }
}

Task<> LimitedOffersSection::RefreshAsync() {
    // The section may be destroyed during either wait, so it is checked again before the rebuild.
    const QPointer self(this);
    auto* contextual = ServiceLocator::TryFind<ContextualOfferService>();
    // Both at once: the shop's read is under way already when the contextual one begins.
    const SharedTask<QList<LimitedOfferDto>> limited = ServiceLocator::Find<ShopService>().RefreshLimitedOffersAsync();
    if (contextual) {
        co_await contextual->RefreshActiveAsync();
    }
    co_await limited.Wait();
    if (self) {
        Rebuild();
    }
}

Task<> LimitedOffersSection::LoadPricesAsync(QList<QPointer<LimitedOfferCard>> cards, CancellationToken token) {
    auto* store = ServiceLocator::TryFind<IapService>();
    QStringList productIds;
    for (const QPointer<LimitedOfferCard>& card : cards) {
        // Cards that share a product ask for it once; the price still reaches each of them,
        // because the later loop goes over the cards and not the ids.
        if (const QString id = card->Offer()->IapProductId(); !id.isEmpty() && !productIds.contains(id)) {
            productIds.append(id);
        }
    }
    if (!store || productIds.isEmpty()) {
        co_return;
    }
    try {
        const QList<IapProductInfo> products = co_await store->GetProductsAsync(productIds, token);
        for (const QPointer<LimitedOfferCard>& card : cards) {
            // A rebuild during the query may have deleted the card. Its id is then empty, and the
            // test below keeps the null pointer from being used.
            const QString id = card ? card->Offer()->IapProductId() : QString();
            const auto product = std::ranges::find(products, id, &IapProductInfo::productId);
            if (card && product != products.cend()) {
                card->SetStorePrice(product->price);
            }
        }
    } catch (const OperationCanceled&) {
    } catch (const std::exception& failure) {
        Log::Warning(u"[LimitedOffers] Store prices unavailable: "_s + QString::fromUtf8(failure.what()));
    }
}

Task<> LimitedOffersSection::BuyAsync(QPointer<LimitedOfferCard> card) {
    // Copied before the first wait, since the card may be gone by the time the store answers,
    // while the result still needs the offer's name and destination.
    const LimitedOfferDto offer = *card->Offer();
    std::optional<IapPurchaseFlowResult> result;
    try {
        // Uses the exit token, not the section's own, so that a rebuild can't break off a payment.
        result = co_await ServiceLocator::Find<OfferPurchases>().BuyAsync(offer, Application::ExitToken());
    } catch (const OperationCanceled&) {
        co_return;
    } catch (const std::exception& failure) {
        // An exception becomes a result with its text, so it takes the same path to the popup as a
        // failure that the store reports.
        result = IapPurchaseFlowResult{.errorMessage = QString::fromUtf8(failure.what())};
    }
    // Shown also when the card has been made anew meanwhile.
    if (result && !result->IsCanceled()) {
        ShowResult(*result, offer);
    }
}

void LimitedOffersSection::ShowResult(const IapPurchaseFlowResult& result,
                                      const std::optional<LimitedOfferDto>& offer) {
    const bool success = result.IsSuccess();
    if (!offer) {
        PopupManager::Show<PurchaseResultPopup>(success, QString(), Message(result), u"باشه"_s);
        return;
    }
    if (!offer->contextualOffer) {
        PopupManager::Show<PurchaseResultPopup>(success, offer->name, Message(result), u"باشه"_s);
        return;
    }
    const QString message = Message(result) + u"\nادامهٔ اقدام را خودت انتخاب کن."_s;
    // An unverified purchase gets a plain closing button, with no way on to the offer's screen.
    if (!result.verified) {
        PopupManager::Show<PurchaseResultPopup>(success, offer->name, message, u"باشه"_s);
        return;
    }
    // Only its button leads on; a tap beside it just closes.
    const auto confirmed = std::make_shared<bool>(false);
    // The button only sets the flag and the closing handler reads it, so navigation waits until
    // the popup has gone. The flag is shared because both callbacks outlive this call.
    auto* popup = PopupManager::Show<PurchaseResultPopup>(
        success, offer->name, message, OfferCopy::DestinationLabel(offer->contextualOffer->destination),
        [confirmed] { *confirmed = true; });
    if (popup) {
        // The contextual offer is copied into the handler, as the caller's offer may no longer
        // exist when the popup closes.
        popup->OnClosed([confirmed, contextual = offer->contextualOffer] {
            if (*confirmed) {
                OfferDestinationNavigation::Open(contextual);
            }
        });
    }
}
