#pragma once

#include "foundation/football/TeamInstanceStatus.h"
#include "offers/service/ContextualOfferRecords.h"
#include "team/leagues/SeasonRecords.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/training/TeamTrainingDto.h"

/// The situations that the campaigns' thresholds describe, weighed on the documents that the game has read. A
/// threshold that the campaign leaves out, or gives as nothing, never holds. Every time is UTC.
namespace ContextualOfferEligibility {

/// A scheduled match, still to come, that kicks off within the horizon.
bool NearMatch(const NextMatchSummary* match, Instant now, std::optional<qint64> horizonSeconds);

/// A running training that will still run at the near kick-off, with at least the campaign's time left.
bool TrainingNearMatch(const TrainingSlotView& slot, const NextMatchSummary* match,
                       const OfferCampaignThresholds& campaign, Instant now);

/// A near match against the club next to ours in the table.
bool ImportantMatch(const NextMatchSummary* match, const LeagueLeaderboardDto* table, const QString& myTeamId,
                    Instant now, std::optional<qint64> horizonSeconds);

/// The mean energy of the starters who can play; none without such a starter.
std::optional<double> LineupEnergy(const QList<TeamHubPlayerView>& players);

/// Below a threshold above 0 and at most 100.
bool LowEnergy(const QList<TeamHubPlayerView>& players, std::optional<double> threshold);

bool ClinicBundle(const QList<TeamHubPlayerView>& players, std::optional<int> minInjured);

} // namespace ContextualOfferEligibility
