/*
 * Guards store purchases with one set of identities, telling listeners whenever an identity enters
 * or leaves it.
 */
#include "offers/popup/OfferPurchases.h"

#include "shop/service/ShopService.h"

#include <QScopeGuard>

QString OfferPurchases::Identity(const LimitedOfferDto& offer) {
    // The line break keeps the parts apart: code "a" with activation "b" gives "a\nb", and without
    // a contextual offer "a\n".
    return offer.code + u'\n' + (offer.contextualOffer ? offer.contextualOffer->activationId : QString());
}

bool OfferPurchases::IsBuying(const LimitedOfferDto& offer) const {
    return _buying.contains(Identity(offer));
}

Task<std::optional<IapPurchaseFlowResult>> OfferPurchases::BuyAsync(LimitedOfferDto offer, CancellationToken token) {
    const QString key = Identity(offer);
    if (_buying.contains(key)) {
        co_return std::nullopt;
    }
    _buying.insert(key);
    emit changed();
    // Runs on each way out, exceptions included, so a failed purchase does not leave the offer
    // busy. The key is declared earlier and therefore outlives the guard.
    const auto ended = qScopeGuard([this, &key] {
        _buying.remove(key);
        emit changed();
    });
    co_return co_await ServiceLocator::Find<ShopService>().PurchaseLimitedOfferAsync(std::move(offer),
                                                                                     std::move(token));
}
