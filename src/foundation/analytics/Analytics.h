#pragma once

#include "foundation/analytics/AnalyticsEvents.h"

// How the game reports. All of it does nothing while no AnalyticsService is registered.

namespace Analytics {

void Track(const AnalyticsEvent& analyticsEvent);

} // namespace Analytics

namespace AnalyticsOnce {

/// Sends an event once per installation and key. False when it wasn't sent now.
bool Track(const QString& key, const AnalyticsEvent& analyticsEvent);

} // namespace AnalyticsOnce

namespace DesignAnalytics {

/// Sends the parts, joined by colons, once per installation.
void TrackOnce(const QStringList& parts);

} // namespace DesignAnalytics
