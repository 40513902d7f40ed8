/*
 * Applies a match report to a squad: rest for those who sat out, tiredness and injuries for those
 * who played, and bans for cards. TookPart decides by place in the squad, so the order must still
 * be that of the kick-off.
 */
#include "devserver/matches/Aftermath.h"

namespace devserver {
namespace {

constexpr int EnergyFromRest = 20;

bool Befell(const Report& report, EventType type, const Footballer& footballer) {
    return std::ranges::any_of(report.events, [&](const MatchEvent& event) {
        return event.type == type && event.footballerId == footballer.id;
    });
}

} // namespace

// After a forfeit nobody took part, so the whole squad rests. A reserve counts only if a
// substitution event carries his id.
bool TookPart(const Team& team, int place, const Report& report) {
    return report.forfeitedBy.isEmpty() &&
           (place < Team::Starters || Befell(report, EventType::Substitution, team.squad[place]));
}

void RestForRound(Team& team, const Report& report) {
    for (int place = 0; place < team.squad.size(); ++place) {
        if (!TookPart(team, place, report)) {
            Footballer& footballer = team.squad[place];
            footballer.energy = std::min(Footballer::FullEnergy, footballer.energy + EnergyFromRest);
            footballer.injuredFor = std::max(0, footballer.injuredFor - 1);
            footballer.suspendedFor = std::max(0, footballer.suspendedFor - 1);
        }
    }
}

void ApplyWear(Team& team, const Report& report, Dice& dice) {
    for (int place = 0; place < team.squad.size(); ++place) {
        if (!TookPart(team, place, report)) {
            continue;
        }
        Footballer& footballer = team.squad[place];
        // The first place tires as little as a substitute. A starter who was taken off still tires
        // in full.
        const bool ranAllMatch = place > 0 && place < Team::Starters;
        footballer.energy = std::max(0, footballer.energy - (ranAllMatch ? dice.Between(8, 14) : dice.Between(3, 6)));
        if (Befell(report, EventType::Injury, footballer)) {
            footballer.isInjuryMajor = dice.Chance(0.25);
            footballer.injuredFor = footballer.isInjuryMajor ? dice.Between(3, 4) : dice.Between(1, 2);
        }
    }
}

void ApplyCards(Team& team, const Report& report) {
    for (Footballer& footballer : team.squad) {
        const bool isBooked = Befell(report, EventType::YellowCard, footballer);
        footballer.yellowCards += isBooked;
        if (Befell(report, EventType::RedCard, footballer)) {
            ++footballer.redCards;
            // A red card along with a booking costs one match, a red card alone two. Neither adds
            // to the accumulated yellows, since that count is raised only in the branch below.
            footballer.suspendedFor = isBooked ? 1 : 2;
        } else if (isBooked && ++footballer.accumulatedYellows >= Footballer::YellowsForSuspension) {
            // The count starts afresh once it has led to a ban.
            footballer.accumulatedYellows = 0;
            footballer.suspendedFor = 1;
        }
    }
}

} // namespace devserver
