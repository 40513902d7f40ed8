#pragma once

#include "devserver/Options.h"
#include "devserver/leagues/League.h"
#include "devserver/world/World.h"

namespace devserver {

struct SeasonPrizes {
    Wallet metTarget;
    Wallet underachieved;
    Wallet perRankAbove;
    /// On top of `metTarget`, when the title was the target.
    Wallet champion;
};

SeasonPrizes PrizesOf(const League& league);
Wallet SeasonPrize(const League& league, int targetRank, int finalRank);

int TargetRankOf(const Club& club);
QString GoalType(int targetRank);
/// The cash that the club hands to its new coach.
qint64 BudgetOf(const Club& club);
std::chrono::seconds LiveWindow(const Options& options);

/// The id of the season that the coach would start by signing in this league.
QString NextSeasonId(World& world, const Coach& coach, const League& league);
Season& SignContract(World& world, const Coach& coach, const League& league, const Club& club, const Options& options,
                     const QDateTime& now);

class DevServer;

/// For a test: makes that device's coach a returning player, through the tutorials and just signed with the first club
/// on offer.
Season& SeedClub(DevServer& server, const QString& deviceId);

} // namespace devserver
