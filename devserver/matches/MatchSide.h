#pragma once

#include "devserver/world/Dice.h"
#include "devserver/world/Team.h"

#include <array>

namespace devserver {

/// A team in the course of a match.
class MatchSide {
public:
    /// How likely a footballer of each Line is to be picked.
    using Weights = std::array<int, 4>;

    MatchSide(const Team& team, const Team& opponent, bool isHome);

    bool IsHome() const { return _isHome; }
    QString Name() const { return _isHome ? u"home"_s : u"away"_s; }
    double Attack() const;
    double Defence() const;
    /// How much the team's tackling multiplies cards and injuries.
    double Risk() const;
    /// A referee sends nobody off a team that is down to eight.
    bool CanLoseOne() const { return _onPitch.size() > 8; }

    const Footballer& Pick(const Weights& weights, Dice& dice) const;
    /// False when he had been booked before.
    bool Book(const Footballer& footballer);
    void Remove(const Footballer& footballer);
    /// Who comes on for him, or null when the bench or the substitutions are used up.
    const Footballer* Substitute(const Footballer& footballer);
    /// The outfield starter in the poorest form.
    const Footballer& Weakest() const;

private:
    struct Participant {
        const Footballer* footballer;
        QString position;
        bool isStarter;
    };

    double Strength() const;

    QList<Participant> _onPitch;
    QList<const Footballer*> _bench;
    QList<const Footballer*> _booked;
    int _substitutionsLeft = 3;
    bool _isHome;
    double _advantage;
    /// Each -1, 0 or 1.
    int _boldness;
    int _hardness;
};

} // namespace devserver
