#include "devserver/CatchUp.h"
#include "devserver/leagues/League.h"
#include "devserver/matches/Aftermath.h"
#include "devserver/matches/MatchEngine.h"
#include "devserver/world/World.h"

#include <functional>

namespace devserver {
namespace {

constexpr int ForfeitGoals = 3;

struct Earnings {
    const char* outcome;
    Wallet prize;
    int xp;
    int cups;
};

/// A loss, a draw, a win.
constexpr Earnings EarningsByOutcome[]{
    {"loss", {10, 500'000}, 15, -5},
    {"draw", {25, 1'500'000}, 30, 5},
    {"win", {50, 4'000'000}, 60, 20},
};

/// Replaces the starters who cannot play and, where the server picks the team, those who are outdone by a fresher
/// one. False when there aren't eleven.
bool PickStarters(Team& team, bool rotates) {
    bool isComplete = true;
    for (int place = 0; place < Team::Starters; ++place) {
        const QString position = team.PositionAt(place);
        const Footballer& starter = team.squad[place];
        const std::optional<int> standIn = team.BestStandIn(place);
        if (!standIn) {
            isComplete = isComplete && starter.CanPlay();
        } else if (!starter.CanPlay() ||
                   (rotates && team.squad[*standIn].FormAt(position) > starter.FormAt(position))) {
            team.squad.swapItemsAt(place, *standIn);
        }
    }
    return isComplete;
}

Report Forfeit(const Team& home, const Team& away, bool isHomeReady, bool isAwayReady) {
    return {
        .homeForm = home.Form(),
        .awayForm = away.Form(),
        .homeGoals = isHomeReady ? ForfeitGoals : 0,
        .awayGoals = isAwayReady ? ForfeitGoals : 0,
        .forfeitedBy = isHomeReady ? u"away"_s : (isAwayReady ? u"home"_s : u"both"_s),
    };
}

void Play(Season& season, Fixture& fixture, quint32 seed) {
    Team& home = season.teams[fixture.home];
    Team& away = season.teams[fixture.away];
    const bool isHomeReady = PickStarters(home, fixture.home != season.own);
    const bool isAwayReady = PickStarters(away, fixture.away != season.own);
    Dice dice(fixture.id, seed);
    fixture.report =
        isHomeReady && isAwayReady ? PlayMatch(home, away, dice) : Forfeit(home, away, isHomeReady, isAwayReady);
    for (Team* team : {&home, &away}) {
        RestForRound(*team, *fixture.report);
        ApplyWear(*team, *fixture.report, dice);
        ApplyCards(*team, *fixture.report);
    }
}

/// Pays what the coach's match has earned.
void Settle(World& world, const QString& coachId, const Season& season, const Fixture& fixture) {
    const bool isHome = fixture.home == season.own;
    const int lead = fixture.report->GoalsOf(isHome) - fixture.report->GoalsOf(!isHome);
    const Earnings& earnings = EarningsByOutcome[std::clamp(lead, -1, 1) + 1];
    const int factor = fixture.report->ForfeitedBy(isHome) ? 0 : LeagueOf(season).tier + 1;
    Progression& progression = world.progressions[coachId];
    progression.xp += earnings.xp;
    progression.cups = std::max(0, progression.cups + earnings.cups);
    progression.peakCups = std::max(progression.peakCups, progression.cups);
    world.matchRewards[coachId].append({
        .matchId = fixture.id,
        .teamId = season.Own().id,
        .round = fixture.round,
        .kickoff = fixture.kickoff,
        .isHome = isHome,
        .outcome = QString::fromLatin1(earnings.outcome),
        .prize = {earnings.prize.coins * factor, earnings.prize.cash * factor},
    });
}

/// Hands each fixture of every season, with its coach's id, to `step`. True when a step did something.
bool EveryFixture(World& world, const std::function<bool(const QString&, Season&, Fixture&)>& step) {
    bool hasActed = false;
    for (auto& [coachId, season] : world.seasons) {
        for (Fixture& fixture : season.fixtures) {
            hasActed = step(coachId, season, fixture) || hasActed;
        }
    }
    return hasActed;
}

} // namespace

// The report is there from the kick-off, so that the match can be watched live.
bool KickOffDueMatches(World& world, const QDateTime& now) {
    return EveryFixture(world, [&](const QString&, Season& season, Fixture& fixture) {
        if (fixture.report || fixture.kickoff > now) {
            return false;
        }
        Play(season, fixture, world.seed);
        fixture.isUnsettled = fixture.Involves(season.own);
        return true;
    });
}

// Nothing of the result is given away before the end of the live window.
bool SettleFinishedMatches(World& world, const QDateTime& now) {
    return EveryFixture(world, [&](const QString& coachId, const Season& season, Fixture& fixture) {
        if (!fixture.isUnsettled || !fixture.IsFinished(now)) {
            return false;
        }
        Settle(world, coachId, season, fixture);
        fixture.isUnsettled = false;
        return true;
    });
}

} // namespace devserver
