/*
 * Forwards only verified purchases, resource flows and design events, and ignores the rest.
 * Initialize must come first, because Track drops earlier events instead of queuing them. Missing
 * texts are replaced by fallbacks, while events without a positive amount are passed over.
 */
#include "foundation/analytics/providers/GameAnalyticsProvider.h"

#include "foundation/analytics/AnalyticsNames.h"
#include "foundation/analytics/AnalyticsVocabulary.h"

namespace Params = AnalyticsParams;

namespace {

QString GetOr(const AnalyticsEvent& analyticsEvent, const QString& key, const QString& whenEmpty) {
    const QString value = analyticsEvent.Get(key);
    return value.isEmpty() ? whenEmpty : value;
}

} // namespace

void GameAnalyticsProvider::Initialize() {
    if (!_enabled || _initialized) {
        return;
    }
    _client->Initialize();
    _client->SetCustomDimension01(ReportedStore);
    // Set last, so that a call that threw on the way would leave the provider closed and free to
    // try again.
    _initialized = true;
}

void GameAnalyticsProvider::Track(const AnalyticsEvent& analyticsEvent) {
    if (!_initialized) {
        return;
    }
    if (analyticsEvent.name == AnalyticsEventNames::PurchaseVerified) {
        TrackRevenue(analyticsEvent);
    } else if (analyticsEvent.name == AnalyticsEventNames::ResourceFlow) {
        TrackResourceFlow(analyticsEvent);
    } else if (analyticsEvent.name == AnalyticsEventNames::DesignEvent) {
        if (const QString id = analyticsEvent.Get(Params::DesignEventId); !id.isEmpty()) {
            _client->NewDesignEvent(id);
        }
    }
}

void GameAnalyticsProvider::TrackRevenue(const AnalyticsEvent& purchase) {
    if (const qint64 price = purchase.TryGetLong(Params::Price).value_or(0); price > 0) {
        // The amount is in cents at 1000 toman to the dollar: a price of 25000 gives 2500, or 25
        // dollars, as in AppMetricaAnalyticsProvider.
        _client->NewBusinessEvent(
            AnalyticsCurrency::Usd, static_cast<int>(price / 10), GetOr(purchase, Params::PackageCode, u"iap"_s),
            GetOr(purchase, Params::ProductId, u"unknown"_s), GetOr(purchase, Params::Store, u"shop"_s));
    }
}

void GameAnalyticsProvider::TrackResourceFlow(const AnalyticsEvent& flow) {
    const Decimal amount = flow.TryGetDecimal(Params::Amount).value_or(0);
    const QString currency = flow.Get(Params::Currency);
    const QString itemType = flow.Get(Params::ItemType);
    // The currency and item type have no fallback, so a flow without either is dropped.
    if (amount <= 0 || currency.isEmpty() || itemType.isEmpty()) {
        return;
    }
    using enum IGameAnalyticsClient::FlowType;
    // Any flow type but Source is sent as a Sink. A flow without an item id uses its item type in
    // both places.
    _client->NewResourceEvent(flow.Get(Params::FlowType) == AnalyticsResourceFlow::Source ? Source : Sink, currency,
                              static_cast<float>(amount.ToDouble()), itemType, GetOr(flow, Params::ItemId, itemType));
}
