#pragma once

#include "foundation/http/ServerClock.h"
#include "offers/popup/OfferPurchases.h"
#include "offers/queue/OfferPresentationCoordinator.h"
#include "offers/service/ContextualOfferCardAdapter.h"
#include "offers/service/ContextualOfferService.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "shop/FakeIapProvider.h"
#include "shop/service/ShopService.h"
#include "support/Outcome.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

/// A contextual offer of 500 coins for a shortfall of the team "T", as the server activates it at the test clock's
/// start: for half an hour, for 49,000 toman in place of 79,000.
inline QString OfferJson(const QString& activationId = u"A1"_s, const QString& packageCode = u"energy_pack"_s,
                         const QString& offerType = u"energy_shortfall"_s) {
    return uR"({"activation_id":"%1","campaign_code":"c","offer_type":"%3","kind":"iap","package_code":"%2",)"
           R"("iap_product_id":"P_%2","currency_code":"COIN","reward_amount":500,"comparison_reward_amount":300,)"
           R"("price":49000,"original_price":79000,"discount_percent":38,"started_at":"2026-03-01T11:59:00Z",)"
           R"("expires_at":"2026-03-01T12:30:00Z","server_time":"2026-03-01T12:00:00Z","destination":"energy",)"
           R"("context":{"team_instance_id":"T","context_key":"%3:T:current","shortfall":120}})"_s.arg(
               activationId, packageCode, offerType);
}

/// The offer as a reminder, which sells nothing.
inline ContextualOfferDto AsReminder(ContextualOfferDto offer) {
    offer.kind = u"reminder"_s;
    offer.packageCode = offer.iapProductId = offer.currencyCode = QString();
    offer.rewardAmount = offer.comparisonRewardAmount = offer.price = offer.originalPrice = std::nullopt;
    offer.discountPercent = std::nullopt;
    return offer;
}

inline LimitedOfferDto ContextualCard(const QString& activationId = u"A1"_s,
                                      const QString& packageCode = u"energy_pack"_s,
                                      const QString& offerType = u"energy_shortfall"_s) {
    return *ContextualOfferCardAdapter::Create(
        Json::Parse<ContextualOfferDto>(OfferJson(activationId, packageCode, offerType)));
}

/// The offers' services as the game registers them, the shop's and the store's, over a scripted server and store,
/// with the server's clock known.
class OffersFixture : public ScreenTest {
protected:
    OffersFixture() { ServerClock::Sync(Clock::UtcNow()); }

    /// Activates the offer, so that the service knows it as active.
    void Activate(const QString& activationId = u"A1"_s, const QString& packageCode = u"energy_pack"_s) {
        const Outcome activated = offers.ActivateAsync(ContextualOfferRequest::Create(u"energy_shortfall"_s, u"T"_s));
        http.Answer(OfferJson(activationId, packageCode));
        ASSERT_TRUE(activated.Get());
    }

    /// Answers the shop's read of its limited offers with these.
    void AnswerLimitedOffers(const QList<LimitedOfferDto>& limited) {
        QStringList listed;
        for (const LimitedOfferDto& offer : limited) {
            listed.append(Json::Serialize(offer));
        }
        http.AnswerTo(u"/limited-offers", uR"({"offers":[%1]})"_s.arg(listed.join(u',')));
    }

    /// What the offers put in a place of a screen below them, in its template, as wide as a phone's page.
    std::unique_ptr<QQuickItem> InPlace(QObject& content) {
        std::unique_ptr<QQuickItem> view(templates.Create(templates.PathFor(u"Slots"_s, content),
                                                          {{u"content"_s, QVariant::fromValue(&content)}},
                                                          Window().contentItem()));
        view->setWidth(360);
        return view;
    }

    OfferPresentationCoordinator& queue = []() -> OfferPresentationCoordinator& {
        ServiceLocator::Register<OfferPresentationCoordinator, IOfferPopupQueue>(
            std::make_unique<OfferPresentationCoordinator>());
        return ServiceLocator::Find<OfferPresentationCoordinator>();
    }();
    ContextualOfferService& offers = []() -> ContextualOfferService& {
        ServiceLocator::Register<ContextualOfferService, IContextualOfferService>(
            std::make_unique<ContextualOfferService>());
        return ServiceLocator::Find<ContextualOfferService>();
    }();
    ShopService& shop = Register<ShopService>();
    OfferPurchases& purchases = Register<OfferPurchases>();
    StoreScript store;
    IapService& iap = RegisterIapService(store);
};
