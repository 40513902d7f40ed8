/*
 * Passes events to the registered AnalyticsService, and remembers the reported keys in the stored
 * ReportedDesignEvents so that repeats are dropped.
 */
#include "foundation/analytics/Analytics.h"

#include "foundation/analytics/AnalyticsService.h"
#include "foundation/store/Keys.h"

void Analytics::Track(const AnalyticsEvent& analyticsEvent) {
    if (auto* service = ServiceLocator::TryFind<AnalyticsService>()) {
        service->Track(analyticsEvent);
    }
}

bool AnalyticsOnce::Track(const QString& key, const AnalyticsEvent& analyticsEvent) {
    auto reported = DataManager::Load<ReportedDesignEvents>();
    // The service is checked before the key is stored; otherwise an event raised without a service
    // would use up its key unsent.
    if (key.isEmpty() || reported.Value.contains(key) || !ServiceLocator::IsRegistered<AnalyticsService>()) {
        return false;
    }
    Analytics::Track(analyticsEvent);
    reported.Value.append(key);
    DataManager::Save(reported);
    return true;
}

void DesignAnalytics::TrackOnce(const QStringList& parts) {
    AnalyticsOnce::Track(parts.join(u':'), AnalyticsEvents::Design(parts));
}
