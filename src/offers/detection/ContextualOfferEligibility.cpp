/*
 * Answers whether a campaign's situation holds, from the documents and the time that the caller
 * passes; it keeps no state and asks no server. ImportantMatch and TrainingNearMatch build on
 * NearMatch, and LowEnergy on LineupEnergy.
 */
#include "offers/detection/ContextualOfferEligibility.h"

namespace ContextualOfferEligibility {
namespace {

// Has to come before any dereference of the threshold; 0 and negative values count as not set.
bool IsSet(std::optional<qint64> seconds) {
    return seconds && *seconds >= 1;
}

const LeaderboardItemDto* EntryOf(const LeagueLeaderboardDto& table, const QString& teamId) {
    const auto found = std::ranges::find(table.entries, teamId, &LeaderboardItemDto::teamInstanceId);
    return found == table.entries.end() ? nullptr : &*found;
}

} // namespace

// At 12:00 with a horizon of 3600 seconds, a kick-off at 13:00 holds; one at 13:01 or at 12:00
// itself does not.
bool NearMatch(const NextMatchSummary* match, Instant now, std::optional<qint64> horizonSeconds) {
    return match && match->status == u"scheduled" && !match->matchId.isEmpty() && IsSet(horizonSeconds) &&
           match->scheduledAt > now && match->scheduledAt - now <= std::chrono::seconds(*horizonSeconds);
}

bool TrainingNearMatch(const TrainingSlotView& slot, const NextMatchSummary* match,
                       const OfferCampaignThresholds& campaign, Instant now) {
    return slot.isActive && slot.startedAt && slot.endsAt && IsSet(campaign.minTrainingRemainingSeconds) &&
           NearMatch(match, now, campaign.matchHorizonSeconds) && *slot.endsAt > match->scheduledAt &&
           *slot.endsAt - now >= std::chrono::seconds(*campaign.minTrainingRemainingSeconds);
}

bool ImportantMatch(const NextMatchSummary* match, const LeagueLeaderboardDto* table, const QString& myTeamId,
                    Instant now, std::optional<qint64> horizonSeconds) {
    if (!NearMatch(match, now, horizonSeconds) || !table || myTeamId.isEmpty() ||
        match->opponentTeamInstanceId.isEmpty()) {
        return false;
    }
    const LeaderboardItemDto* mine = EntryOf(*table, myTeamId);
    const LeaderboardItemDto* theirs = EntryOf(*table, match->opponentTeamInstanceId);
    // Places 4 and 5 hold, 4 and 6 do not. A position of 0 counts as unranked.
    return mine && theirs && mine->position > 0 && theirs->position > 0 &&
           std::abs(mine->position - theirs->position) == 1;
}

std::optional<double> LineupEnergy(const QList<TeamHubPlayerView>& players) {
    double total = 0;
    int starters = 0;
    for (const TeamHubPlayerView& player : players) {
        if (player.squadRole == u"lineup" && !player.IsInjured() && !player.IsSuspended()) {
            total += player.energy;
            ++starters;
        }
    }
    // Starters with 60 and 80 give 70; no starter gives none, which also avoids dividing by zero.
    return starters > 0 ? std::optional(total / starters) : std::nullopt;
}

bool LowEnergy(const QList<TeamHubPlayerView>& players, std::optional<double> threshold) {
    const std::optional<double> energy = LineupEnergy(players);
    // Strictly below: a mean of 70 is not low for a threshold of 70.
    return threshold && *threshold > 0 && *threshold <= 100 && energy && *energy < *threshold;
}

bool ClinicBundle(const QList<TeamHubPlayerView>& players, std::optional<int> minInjured) {
    return minInjured && *minInjured >= 1 &&
           std::ranges::count_if(players, &TeamHubPlayerView::IsInjured) >= *minInjured;
}

} // namespace ContextualOfferEligibility
