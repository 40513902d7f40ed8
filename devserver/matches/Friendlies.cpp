/*
 * Prices, permits and plays friendlies. PlayFriendly neither checks ReasonAgainstFriendly nor
 * charges the price, which it only records, so both are up to its caller. It tires and improves
 * the coach's squad but applies no cards, so a friendly brings no bans.
 */
#include "devserver/matches/Friendlies.h"

#include "devserver/matches/Aftermath.h"
#include "devserver/matches/MatchEngine.h"

#include <QJsonObject>

namespace devserver {
namespace {

constexpr int RequiredEnergy = 20;

} // namespace

// Whole-number division makes steps: the first tier costs 50 each, the second 75, the third 100.
int FriendlyPrice(qsizetype played) {
    return 50 + 25 * int(played / FriendliesPerPriceTier);
}

QJsonArray BlockersDocument(const Team& team) {
    QJsonArray blockers;
    for (int place = 0; place < Team::Starters; ++place) {
        const Footballer& starter = team.squad[place];
        if (starter.CanPlay() && starter.energy >= RequiredEnergy) {
            continue;
        }
        // Low energy is given only for one who could otherwise play; an injury or a ban comes
        // first.
        blockers.append(QJsonObject{
            {"player_instance_id", starter.id},
            {"name", starter.name},
            {"reason", starter.CanPlay() ? u"low_energy"_s : starter.ReasonNotToPlay()},
            {"matches_remaining", starter.MatchesOut() > 0 ? starter.MatchesOut() : QJsonValue()},
            {"energy", starter.energy},
            {"required_energy", RequiredEnergy},
            {"slot", team.PositionAt(place)},
        });
    }
    return blockers;
}

// An empty string means that nothing stands in the way. Only the last friendly is looked at, as an
// unwatched one blocks the next.
QString ReasonAgainstFriendly(const Season& season, const QDateTime& now) {
    if (!season.friendlies.isEmpty() && !season.friendlies.last().isWatched) {
        return u"in_progress"_s;
    }
    const Fixture* next = season.NextFixture(now);
    if (!next) {
        return u"disabled"_s;
    }
    if (next->report) {
        return u"league_match_in_progress"_s;
    }
    return BlockersDocument(season.Own()).isEmpty() ? QString() : u"lineup_not_ready"_s;
}

const Friendly& PlayFriendly(Season& season, const QDateTime& now, quint32 seed) {
    const int teams = int(season.teams.size());
    // Id and price both come from the number played so far, so they are set before this one is
    // added.
    Friendly friendly{
        .id = u"%1-friendly-%2"_s.arg(season.id).arg(season.friendlies.size() + 1),
        .playedAt = now,
        .price = FriendlyPrice(season.friendlies.size()),
    };
    Dice dice(friendly.id, seed);
    friendly.opponent = (season.own + dice.Between(1, teams - 1)) % teams;

    Team& team = season.Own();
    friendly.report = PlayMatch(team, season.teams[friendly.opponent], dice);
    ApplyWear(team, friendly.report, dice);
    // The coach's team is the home side; a draw counts like a defeat.
    const double chanceToImprove = friendly.report.homeGoals > friendly.report.awayGoals ? 0.5 : 0.3;
    for (int place = 0; place < team.squad.size(); ++place) {
        if (TookPart(team, place, friendly.report) && dice.Chance(chanceToImprove)) {
            // A gain of 0.2 to 0.7, recorded by id as well as added to the power.
            const double gain = dice.Between(2, 7) / 10.0;
            team.squad[place].power += gain;
            friendly.gains.insert(team.squad[place].id, gain);
        }
    }
    // A copy of its own: a shared one would leave references into the live squad pointing at this record.
    friendly.squad = {team.squad.cbegin(), team.squad.cend()};
    // The reference lasts only until the list of friendlies changes.
    return season.friendlies.emplace_back(std::move(friendly));
}

} // namespace devserver
