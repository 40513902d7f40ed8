/*
 * Starts a coach's season and works out what it pays. SignContract settles the wallet, builds a
 * team for each club of the league, puts the coach in charge of the chosen one, draws up the
 * fixtures and stores the season under the coach's id. The target rank fixed at the signing is
 * what SeasonPrize later measures the final rank against.
 */
#include "devserver/leagues/Contracts.h"

#include "devserver/DevServer.h"

namespace devserver {
namespace {

constexpr std::chrono::seconds FirstKickoffDelay = 2min;
/// The tour of the club starts at the signing. A new coach who reads its 19 steps at 150 words a minute and takes two
/// seconds over each tap is through it in about 2 minutes 10 seconds; this leaves room for one at half that pace.
constexpr std::chrono::seconds TourTime = 5min;
const QString TourId = u"onboarding_team_hub"_s;
constexpr int TourCompleted = -1;

std::chrono::seconds FirstKickoffAfter(bool hasHadTheTour, const Options& options) {
    // With rounds 30 seconds apart, a returning coach waits 30 seconds, not 2 minutes; a new one
    // gets the 5 minutes whatever the interval.
    return hasHadTheTour ? std::min(FirstKickoffDelay, options.roundInterval) : TourTime;
}

/// Everyone meets everyone once: the last team stays put while the others move round a circle.
QList<Fixture> Schedule(bool hasHadTheTour, const Season& season, const Options& options, const QDateTime& now) {
    // The team count must be even. With 8 teams there are 7 rounds of 4 pairs, and the first round
    // pairs 0-7, 6-1, 2-5 and 4-3, home team first.
    const int rounds = int(season.teams.size()) - 1;
    QDateTime kickoff = now.addMSecs(-now.time().msec()) + FirstKickoffAfter(hasHadTheTour, options);
    QList<Fixture> fixtures;
    for (int round = 0; round < rounds; ++round, kickoff += options.roundInterval) {
        for (int pair = 0; 2 * pair < rounds; ++pair) {
            int home = (round + pair) % rounds;
            int away = pair == 0 ? rounds : (round + rounds - pair) % rounds;
            // The last team's match swaps sides by round, so that it plays away and at home in
            // turn; the other pairs swap by their place in the round.
            if ((pair == 0 ? round : pair) % 2 == 1) {
                std::swap(home, away);
            }
            fixtures.append({u"%1-match-%2"_s.arg(season.id).arg(fixtures.size() + 1), round + 1, home, away, kickoff,
                             kickoff + LiveWindow(options)});
        }
    }
    return fixtures;
}

} // namespace

SeasonPrizes PrizesOf(const League& league) {
    // Amounts grow with the tier: the first prize is 200 coins and 30 million at tier 0, and
    // double that at tier 1.
    const auto prize = [&](qint64 coins, qint64 millions) {
        return Wallet{coins * (league.tier + 1), millions * 1'000'000 * (league.tier + 1)};
    };
    return {prize(200, 30), prize(50, 5), prize(40, 6), prize(150, 20)};
}

Wallet SeasonPrize(const League& league, int targetRank, int finalRank) {
    const SeasonPrizes prizes = PrizesOf(league);
    if (finalRank > targetRank) {
        return prizes.underachieved;
    }
    Wallet prize = prizes.metTarget;
    // A target of 1 that got past the check above means the title was won. At tier 0 that gives
    // 200 + 150 = 350 coins; a target of 4 and a finish of 2nd gives 200 + 2 * 40 = 280.
    if (targetRank == 1) {
        prize.Add(prizes.champion);
    }
    for (int rank = finalRank; rank < targetRank; ++rank) {
        prize.Add(prizes.perRankAbove);
    }
    return prize;
}

int TargetRankOf(const Club& club) {
    // Clubs expected 7th or 8th are still asked for 6th.
    return std::min(club.expectedRank, 6);
}

QString GoalType(int targetRank) {
    return targetRank == 1 ? u"exact_rank"_s : u"up_to_rank"_s;
}

// Enough for a footballer or two of the club's own level on the transfer market.
qint64 BudgetOf(const Club& club) {
    // The difference is rounded before it is multiplied: a power of 66.7 counts as 17 points and
    // gives 4.25 billion.
    return std::llround(club.power - 50) * 250'000'000;
}

std::chrono::seconds LiveWindow(const Options& options) {
    // At most half the interval, so a match's window ends before the next round kicks off.
    return std::min<std::chrono::seconds>(90s, options.roundInterval / 2);
}

QString NextSeasonId(World& world, const Coach& coach, const League& league) {
    return u"%1-season-%2-%3"_s.arg(coach.id).arg(world.formerTeamIds[coach.id].size() + 1).arg(league.id);
}

Season& SignContract(World& world, const Coach& coach, const League& league, const Club& club, const Options& options,
                     const QDateTime& now) {
    Wallet& wallet = world.wallets[coach.id];
    wallet.Charge({league.signingFee});
    wallet.cash += BudgetOf(club);

    Season season{
        .id = NextSeasonId(world, coach, league),
        .leagueId = league.id,
        .own = club.expectedRank - 1,
        .targetRank = TargetRankOf(club),
        .tacticsChangedAt = now,
    };
    // Teams keep the order of the league's clubs, which must be that of expectedRank, because
    // `own` is an index into them. They must be in place before Own() and Schedule are used.
    for (const Club& member : league.clubs) {
        season.teams.append(NewTeam(member, season.id, world.seed));
    }
    season.Own().coachId = coach.id;
    season.Own().coachName = coach.name;
    season.fixtures = Schedule(world.tutorials[coach.id].value(TourId) == TourCompleted, season, options, now);
    return world.seasons[coach.id] = std::move(season);
}

Season& SeedClub(DevServer& server, const QString& deviceId) {
    const Coach& coach = server.CoachOf(deviceId);
    // This must precede the signing, which reads the tour's state to set the first kickoff.
    server.State().tutorials[coach.id] = {{u"onboarding_first_team"_s, TourCompleted}, {TourId, TourCompleted}};
    const League& league = Leagues().first();
    return SignContract(server.State(), coach, league, league.clubs.first(), server.Settings(), server.Now());
}

} // namespace devserver
