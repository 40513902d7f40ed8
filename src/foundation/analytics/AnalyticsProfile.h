#pragma once

#include "foundation/analytics/ProfileUpdateBuilder.h"

/// Reports the properties by which the outside services tell players apart.
namespace AnalyticsProfile {

/// The stored id, level, cups and balances, with what the caller knows of the team.
void ReportSnapshot(const QString& currentTeam, const QString& activeTag);
void ReportBalance(Decimal coin, Decimal cash);
void Send(const ProfileUpdateBuilder& builder);

} // namespace AnalyticsProfile
