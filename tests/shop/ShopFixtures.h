#pragma once

#include "shop/ads/IRewardedAds.h"
#include "shop/service/IContextualOfferService.h"
#include "shop/service/ShopRecords.h"

/// The test clock's start.
inline const Instant Now = *Instant::Parse(u"2026-03-01T12:00:00Z"_s);

/// A limited offer of the server's that started an hour ago, with the store product "P_" and its code.
inline LimitedOfferDto Offer(const QString& code, int sortOrder = 0, TimeSpan expiresIn = 1h) {
    LimitedOfferDto offer;
    offer.code = code;
    offer.name = code;
    offer.packageType = u"limited_offer"_s;
    offer.cost = ShopPackageCostDto{.iapProductId = u"P_"_s + code};
    offer.sortOrder = sortOrder;
    offer.startsAt = Now - 1h;
    offer.expiresAt = Now + expiresIn;
    return offer;
}

/// A contextual pack of the store for the team "team", activated an hour ago for two hours.
inline ContextualOfferDto ContextualOffer(const QString& activationId = u"act-1"_s,
                                          const QString& offerType = u"energy_shortfall"_s) {
    return {.activationId = activationId,
            .campaignCode = u"campaign"_s,
            .offerType = offerType,
            .kind = u"iap"_s,
            .packageCode = u"pack-"_s + activationId,
            .iapProductId = u"kickvale.contextual.energy"_s,
            .currencyCode = u"COIN"_s,
            .rewardAmount = 500,
            .price = 49'000,
            .startedAt = Now - 1h,
            .expiresAt = Now + 1h,
            .serverTime = Now,
            .context = ContextualOfferContext{.teamInstanceId = u"team"_s, .contextKey = u"key"_s},
            .destination = u"energy"_s};
}

/// The offers feature, as far as the shop asks it: it notes what it was asked.
class ScriptedContextualOffers final : public IContextualOfferService {
public:
    static ScriptedContextualOffers& Register() {
        ServiceLocator::Register<IContextualOfferService>(std::make_unique<ScriptedContextualOffers>());
        return static_cast<ScriptedContextualOffers&>(ServiceLocator::Find<IContextualOfferService>());
    }

    void HidePurchased(const QString& packageCode) override { hidden.append(packageCode); }
    Task<> RefreshActiveAsync() override {
        ++refreshes;
        co_return;
    }

    QStringList hidden;
    int refreshes = 0;
};

/// The rewarded videos, as the player ends them: watched, closed early, or none to show. Until `outcome` is set the
/// video plays on, and `End` finishes it later.
class FakeRewardedAds final : public IRewardedAds {
public:
    enum class Outcome { Playing, Rewarded, Dismissed, Unavailable };

    void ShowRewarded(AdZone zone, std::function<void()> onRewarded,
                      std::function<void(const QString& message)> onUnavailable,
                      std::function<void()> onDismissed) override {
        zones.append(zone);
        _rewarded = std::move(onRewarded);
        _unavailable = std::move(onUnavailable);
        _dismissed = std::move(onDismissed);
        if (outcome != Outcome::Playing) {
            End(outcome);
        }
    }

    void End(Outcome how) {
        if (how == Outcome::Rewarded) {
            std::exchange(_rewarded, {})();
        } else if (how == Outcome::Dismissed) {
            std::exchange(_dismissed, {})();
        } else if (how == Outcome::Unavailable) {
            std::exchange(_unavailable, {})(u"no fill"_s);
        }
    }

    Outcome outcome = Outcome::Rewarded;
    QList<AdZone> zones;

private:
    std::function<void()> _rewarded;
    std::function<void(const QString&)> _unavailable;
    std::function<void()> _dismissed;
};
