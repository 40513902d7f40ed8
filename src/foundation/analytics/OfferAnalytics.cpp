#include "foundation/analytics/OfferAnalytics.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/http/ServerClock.h"
#include "foundation/store/Keys.h"

#include <QSet>

namespace {

struct OfferAnalyticsState {
    /// The keys of the market purchases already reported.
    QStringList completed;
    /// Listing id to offer type.
    QMap<QString, QString> listingTypes;
    /// The id of one of the team's bids to the type of its listing's offer.
    QMap<QString, QString> offerTypes;

    static void Fields(auto& field, auto& self) {
        field("completed", self.completed);
        field("listingTypes", self.listingTypes);
        field("offerTypes", self.offerTypes);
    }
};

// Nothing is ever removed: a bid may be seen won long after its card was shown.
struct OfferAnalyticsData : JsonData<OfferAnalyticsState> {};

/// The shop's offer types that are reported by name.
const QSet<QString> ContextualTypes = {
    u"formation_shortfall"_s,
    u"tactic_shortfall"_s,
    u"training_shortfall"_s,
    u"clinic_shortfall"_s,
    u"energy_shortfall"_s,
    u"friendly_shortfall"_s,
    u"training_near_match"_s,
    u"injury_new"_s,
    u"injury_important_match"_s,
    u"clinic_bundle"_s,
    u"energy_after_friendly"_s,
    u"energy_important_match"_s,
    u"tactic_important_match_reminder"_s,
    u"limited_offer"_s,
};

const QString LimitedOffer = u"limited_offer"_s;

QString SafeType(const QString& type) {
    const bool isKnown = type == u"superstar" || type == u"system_player_discount" || ContextualTypes.contains(type);
    return isKnown ? type : u"other"_s;
}

void TrackDesign(const QString& stage, const QString& type) {
    Analytics::Track(AnalyticsEvents::Design({u"offer"_s, stage, type}));
}

} // namespace

void OfferAnalytics::PopupOpened(const QString& packageCode, const std::optional<QString>& contextualType,
                                 const QString& contextKey, const QString& presentationId, bool userInitiated) {
    // A popup that the queue opened without a presentation was never really presented.
    if (!userInitiated && presentationId.isEmpty()) {
        return;
    }
    const QString type = SafeType(contextualType.value_or(LimitedOffer));
    Analytics::Track(AnalyticsEvents::OfferPopupOpen(type, contextualType ? contextKey : QString(), packageCode));
    TrackDesign(u"shown"_s, type);
}

void OfferAnalytics::MarketPopupOpened(const QStringList& offerTypes) {
    QStringList types = offerTypes;
    types.removeAll(QString());
    types.sort();
    types.removeDuplicates();
    if (!types.isEmpty()) {
        Analytics::Track(AnalyticsEvents::MarketPlayerOffers(types.join(u',')));
    }
}

void OfferAnalytics::CardShown(const MarketOfferCard& card, const QString& leagueId) {
    if (!ServerClock::IsSynced()) {
        return;
    }
    Analytics::Track(AnalyticsEvents::OfferCardShown(card.offerType, card.listingId, leagueId, card.discountPercent,
                                                     card.price, card.originalPrice));
    TrackDesign(u"shown"_s, card.offerType);
}

void OfferAnalytics::IapVerified(const QString& source, const QString& offerType) {
    if (!source.isEmpty()) {
        TrackDesign(u"purchase"_s, SafeType(offerType));
    }
}

void OfferAnalytics::RememberListings(const QList<MarketOfferCard>& offers) {
    if (!ServerClock::IsSynced()) {
        return;
    }
    auto data = DataManager::Load<OfferAnalyticsData>();
    bool isChanged = false;
    for (const MarketOfferCard& offer : offers) {
        // The store is flushed on every save, and the same list is read again and again.
        if (!offer.listingId.isEmpty() && data.Value.listingTypes.value(offer.listingId) != offer.offerType) {
            data.Value.listingTypes.insert(offer.listingId, offer.offerType);
            isChanged = true;
        }
    }
    if (isChanged) {
        DataManager::Save(data);
    }
}

void OfferAnalytics::RememberOffer(const QString& offerId, const QString& listingId) {
    auto data = DataManager::Load<OfferAnalyticsData>();
    const auto type = data.Value.listingTypes.constFind(listingId);
    if (offerId.isEmpty() || type == data.Value.listingTypes.cend() || data.Value.offerTypes.value(offerId) == *type) {
        return;
    }
    data.Value.offerTypes.insert(offerId, *type);
    DataManager::Save(data);
}

void OfferAnalytics::MarketPurchased(const QString& listingId, const QString& offerId, const QString& teamInstanceId) {
    if (listingId.isEmpty() && offerId.isEmpty()) {
        return;
    }
    // A bid won is seen in the bids, the instant answer and the feed alike, which all name the same bid.
    const QString key = (teamInstanceId.isEmpty() ? u"unknown"_s : teamInstanceId) + u':' +
                        (offerId.isEmpty() ? u"listing:"_s + listingId : u"offer:"_s + offerId);
    auto data = DataManager::Load<OfferAnalyticsData>();
    const QString type = data.Value.offerTypes.value(offerId, data.Value.listingTypes.value(listingId));
    if (type.isEmpty() || data.Value.completed.contains(key)) {
        return;
    }
    data.Value.completed.append(key);
    DataManager::Save(data);
    TrackDesign(u"purchase"_s, SafeType(type));
}
