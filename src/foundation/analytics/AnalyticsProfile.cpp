/*
 * Reports player attributes by filling a ProfileUpdateBuilder and tracking the event that it
 * builds; the snapshot reads the stored values at the time of the call.
 */
#include "foundation/analytics/AnalyticsProfile.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsNames.h"
#include "foundation/store/Keys.h"

using namespace AnalyticsProfileAttributes;

void AnalyticsProfile::ReportSnapshot(const QString& currentTeam, const QString& activeTag) {
    Send(AnalyticsEvents::Profile()
             .Id(DataManager::Get<PlayerId>())
             .Number(CoachLevel, DataManager::Get<Level>())
             .Number(TrophyCount, DataManager::Get<CupsAmount>().ToDouble())
             .Number(CoinBalance, DataManager::Get<CoinAmount>().ToDouble())
             .Number(CashBalance, DataManager::Get<CashAmount>().ToDouble())
             .String(CurrentTeam, currentTeam)
             .String(ActiveTag, activeTag));
}

// Takes the balances from the caller, not from the store, and sets no other attribute.
void AnalyticsProfile::ReportBalance(Decimal coin, Decimal cash) {
    Send(AnalyticsEvents::Profile().Number(CoinBalance, coin.ToDouble()).Number(CashBalance, cash.ToDouble()));
}

void AnalyticsProfile::Send(const ProfileUpdateBuilder& builder) {
    // Build may yield no event, and then nothing is tracked.
    if (const std::optional<AnalyticsEvent> update = builder.Build()) {
        Analytics::Track(*update);
    }
}
