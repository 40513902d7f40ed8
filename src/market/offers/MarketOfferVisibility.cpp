/*
 * Reports a special offer the first time its card is seen. Sight of the item and the offer's data
 * may arrive in either order, so both the sight signal and `Setup` lead to `ReportIfSeen`, which
 * waits until it has both.
 */
#include "market/offers/MarketOfferVisibility.h"

#include "foundation/analytics/OfferAnalytics.h"
#include "foundation/http/ServerClock.h"
#include "market/offers/MarketOfferPolicy.h"

MarketOfferVisibility::MarketOfferVisibility() {
    connect(&_sight, &Sight::isSeenChanged, this, &MarketOfferVisibility::ReportIfSeen);
}

void MarketOfferVisibility::Setup(BuyListSlotDto slot, QString leagueId, Report report) {
    _slot = std::move(slot);
    _leagueId = std::move(leagueId);
    _report = std::move(report);
    ReportIfSeen();
}

void MarketOfferVisibility::SetItem(QQuickItem* item) {
    if (item != _item) {
        _item = item;
        // After the report the item is still kept for its readers, but no longer watched.
        _sight.SetItem(_isReported ? nullptr : item);
        emit itemChanged();
    }
}

void MarketOfferVisibility::ReportShown(const BuyListSlotDto& slot, const QString& leagueId) {
    if (ServerClock::IsSynced() && MarketOfferPolicy::IsCandidate(slot, ServerClock::UtcNow())) {
        OfferAnalytics::CardShown(MarketOfferPolicy::Card(slot), leagueId);
    }
}

void MarketOfferVisibility::ReportIfSeen() {
    if (_isReported || !_slot || !_sight.IsSeen()) {
        return;
    }
    // Set before the watch ends, so that a signal raised by clearing the item can't report a
    // second time.
    _isReported = true;
    _sight.SetItem(nullptr);
    if (_report) {
        _report(*_slot, _leagueId);
    } else {
        ReportShown(*_slot, _leagueId);
    }
}
