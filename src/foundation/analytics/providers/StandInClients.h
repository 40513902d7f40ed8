#pragma once

#include "foundation/analytics/providers/AnalyticsClients.h"

/// The outside services have no clients for the desktop. These take their place: they note each call in the
/// AnalyticsJournal, and nothing leaves the machine.
namespace StandInClients {

std::unique_ptr<IGameAnalyticsClient> GameAnalytics();
std::unique_ptr<IMetrixClient> Metrix();
std::unique_ptr<IAppMetricaClient> AppMetrica();
std::unique_ptr<IFirebaseAnalyticsClient> FirebaseAnalytics();

} // namespace StandInClients
