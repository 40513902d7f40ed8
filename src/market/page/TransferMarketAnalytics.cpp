/*
 * Sends an analytics event for currency that a market update credited, and keeps a stored ledger
 * of keys so that an update sent again is not counted twice.
 */
#include "market/page/TransferMarketAnalytics.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsService.h"
#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CurrencyFormatter.h"
#include "market/service/TransferMarketRecords.h"

namespace {

/// The updates already reported as a source of currency. It only grows.
struct MarketOfflineSourceLedger : JsonData<QStringList> {};

// All five parts must match for an update to count as a repeat. Without an offer id its place
// stays empty, as in "kind:listing::ticks:950".
QString KeyOf(const MarketUpdateDto& update) {
    return u"%1:%2:%3:%4:%5"_s.arg(update.kind, update.listingId, update.offerId,
                                   QString::number(update.occurredAt.Ticks()), QString::number(update.resourceDelta));
}

} // namespace

void TransferMarketAnalytics::ReportOfflineSource(const MarketUpdateDto& update) {
    // Checked before the ledger is touched: without the analytics service the update is not
    // written down, and can still be reported if it comes again.
    if (update.resourceDelta < 1 || update.resourceReason.isEmpty() || update.currency.isEmpty() ||
        !ServiceLocator::TryFind<AnalyticsService>()) {
        return;
    }
    auto ledger = DataManager::Load<MarketOfflineSourceLedger>();
    const QString key = KeyOf(update);
    if (ledger.Value.contains(key)) {
        return;
    }
    ledger.Value.append(key);
    // Saved before the event is tracked, so a stop between the two loses one event rather than
    // counting it twice.
    DataManager::Save(ledger);
    // Whatever is not recognised as coin is reported as cash.
    const QString currency = CurrencyFormatter::IsCoin(update.currency) ? AnalyticsResourceCurrencies::Coin
                                                                        : AnalyticsResourceCurrencies::Cash;
    Analytics::Track(AnalyticsEvents::ResourceSource(
        currency, Decimal(update.resourceDelta), AnalyticsResourceItemTypes::TransferMarket, update.resourceReason));
}
