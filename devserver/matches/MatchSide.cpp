/*
 * Keeps one side's state through a match: who is on the pitch and in which position, the bench,
 * the bookings and the substitutions left. Attack and defence both start from the average form of
 * the line-up and are shifted by venue, tactics, playstyle and tackling. Footballers are held as
 * pointers into the team's squad, so the team must outlive the side and its squad must stay in
 * place.
 */
#include "devserver/matches/MatchSide.h"

namespace devserver {
namespace {

// In points of power.
constexpr double HomeAdvantage = 1.5;
constexpr double TacticalAdvantage = 2;
constexpr double PlaystyleShift = 4;
constexpr double TacklingShift = 2;

// The tactics form a circle in which each beats the one after it, and the last beats the first.
bool Outwits(const Team& team, const Team& opponent) {
    return Tactics[(Tactics.indexOf(team.tactics) + 1) % Tactics.size()] == opponent.tactics;
}

} // namespace

// The styles' lists run from the mildest effect to the strongest, so the index less one gives -1,
// 0 or 1. Starters are taken as they stand, while the bench leaves out those who cannot play.
MatchSide::MatchSide(const Team& team, const Team& opponent, bool isHome)
    : _isHome(isHome),
      _advantage((isHome ? HomeAdvantage : 0) + (Outwits(team, opponent) ? TacticalAdvantage : 0)),
      _boldness(int(Playstyles.indexOf(team.playstyle)) - 1),
      _hardness(int(TacklingStyles.indexOf(team.tackling)) - 1) {
    for (int place = 0; place < Team::Starters + Team::BenchSize; ++place) {
        if (place < Team::Starters) {
            _onPitch.append({&team.squad[place], team.PositionAt(place), true});
        } else if (team.squad[place].CanPlay()) {
            _bench.append(&team.squad[place]);
        }
    }
}

double MatchSide::Strength() const {
    double sum = 0;
    for (const Participant& participant : _onPitch) {
        sum += participant.footballer->FormAt(participant.position);
    }
    // Divided by the full number of starters, not by those still on the pitch, so each man lost
    // takes his whole share of the strength with him.
    return sum / Team::Starters + _advantage;
}

double MatchSide::Attack() const {
    return Strength() + PlaystyleShift * _boldness;
}

double MatchSide::Defence() const {
    return Strength() - PlaystyleShift * _boldness + TacklingShift * _hardness;
}

double MatchSide::Risk() const {
    // About 0.56, 1 or 1.8 for a hardness of -1, 0 or 1.
    return std::pow(1.8, _hardness);
}

const Footballer& MatchSide::Pick(const Weights& weights, Dice& dice) const {
    QList<const Footballer*> lots;
    for (const Participant& participant : _onPitch) {
        // Puts a footballer in as many times as the weight of his line, so an even draw from the
        // lots is a weighted one. Somebody on the pitch must have a weight above 0.
        lots.insert(lots.size(), weights[int(LineOf(participant.position))], participant.footballer);
    }
    return *dice.Pick(lots);
}

bool MatchSide::Book(const Footballer& footballer) {
    _booked.append(&footballer);
    return _booked.count(&footballer) == 1;
}

void MatchSide::Remove(const Footballer& footballer) {
    // Compared by address, so the caller must pass the squad's own footballer and not a copy.
    _onPitch.removeIf([&](const Participant& participant) { return participant.footballer == &footballer; });
}

const Footballer* MatchSide::Substitute(const Footballer& footballer) {
    if (_substitutionsLeft == 0 || _bench.isEmpty()) {
        return nullptr;
    }
    // The one who leaves must be on the pitch. His place is reused, so the position stays and the
    // replacement is whoever on the bench has the best form there.
    Participant& place = *std::ranges::find(_onPitch, &footballer, &Participant::footballer);
    place.footballer = std::ranges::max(_bench, {}, [&](const Footballer* one) { return one->FormAt(place.position); });
    place.isStarter = false;
    _bench.removeOne(place.footballer);
    --_substitutionsLeft;
    return place.footballer;
}

const Footballer& MatchSide::Weakest() const {
    const auto order = [](const Participant& one) {
        // False sorts before true: outfield players come before the goalkeeper, starters before
        // substitutes, and then the lowest form wins. A substitute is thus chosen only when no
        // outfield starter is left.
        return std::tuple(LineOf(one.position) == Line::Goal, !one.isStarter, one.footballer->FormAt(one.position));
    };
    return *std::ranges::min(_onPitch, {}, order).footballer;
}

} // namespace devserver
