/*
 * Judges whether a footballer can play and how strong he is at a position: the distance between
 * lines sets a penalty, PowerAt takes it off, and FormAt lowers the rest for lost energy.
 */
#include "devserver/world/Footballer.h"

#include "devserver/Literals.h"

namespace devserver {

Line LineOf(const QString& position) {
    if (position == u"GK") {
        return Line::Goal;
    }
    if (position.endsWith(u'B')) {
        return Line::Defence;
    }
    // Whatever matches no earlier test counts as attack, such as ST or LW.
    return position.endsWith(u'M') ? Line::Midfield : Line::Attack;
}

QString Footballer::ReasonNotToPlay() const {
    if (injuredFor > 0) {
        return u"injured"_s;
    }
    if (suspendedFor > 0) {
        return u"suspended"_s;
    }
    return isTraining ? u"in_training"_s : QString();
}

int Footballer::PenaltyPercentAt(const QString& place) const {
    if (place == position) {
        return 0;
    }
    const Line natural = LineOf(position);
    const Line given = LineOf(place);
    if (natural == Line::Goal || given == Line::Goal) {
        return 50;
    }
    constexpr int ByLinesApart[]{3, 12, 25};
    // Goal is dealt with above, so the distance is at most 2: a CB loses 3 percent at LB and 25 at
    // ST.
    return ByLinesApart[std::abs(int(natural) - int(given))];
}

double Footballer::PowerAt(const QString& place) const {
    return power * (100 - PenaltyPercentAt(place)) / 100;
}

double Footballer::FormAt(const QString& place) const {
    // Full energy keeps all the power and none keeps 85 percent: 80 at energy 50 becomes 74.
    return PowerAt(place) * (0.85 + 0.15 * energy / FullEnergy);
}

} // namespace devserver
