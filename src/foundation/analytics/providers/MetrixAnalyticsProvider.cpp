/*
 * Turns verified purchases into revenue calls on the owned client and drops every other event.
 * Initialize has to come first: Track does nothing until it has set the flag, and a disabled
 * provider never sets it.
 */
#include "foundation/analytics/providers/MetrixAnalyticsProvider.h"

#include "foundation/analytics/AnalyticsNames.h"
#include "foundation/analytics/AnalyticsVocabulary.h"

namespace {

// A revenue event of this name must exist in the service's account.
constexpr auto PurchaseRevenueSlug = "kvbuy"_L1;

enum MetrixCurrency { CurrencyIrr = 0, CurrencyUsd = 1, CurrencyEur = 2 };

// A code that is neither Usd nor Eur becomes CurrencyIrr, so a further currency needs its own case
// here.
MetrixCurrency ToMetrixCurrency(const QString& code) {
    if (code == AnalyticsCurrency::Usd) {
        return CurrencyUsd;
    }
    return code == AnalyticsCurrency::Eur ? CurrencyEur : CurrencyIrr;
}

} // namespace

void MetrixAnalyticsProvider::Initialize() {
    if (!_enabled || _initialized) {
        return;
    }
    if (!_iosAppId.isEmpty()) {
        _client->Initialize(_iosAppId);
    }
    if (!_store.isEmpty()) {
        _client->SetStore(_store);
    }
    _initialized = true;
}

void MetrixAnalyticsProvider::Track(const AnalyticsEvent& analyticsEvent) {
    if (!_initialized || analyticsEvent.name != AnalyticsEventNames::PurchaseVerified) {
        return;
    }
    // A missing price counts as 0, and amounts of 0 or less are not reported.
    if (const qint64 price = analyticsEvent.TryGetLong(AnalyticsParams::Price).value_or(0); price > 0) {
        _client->NewRevenue(PurchaseRevenueSlug, static_cast<double>(price),
                            ToMetrixCurrency(analyticsEvent.Get(AnalyticsParams::Currency)));
    }
}
