#pragma once

#include "devserver/Literals.h"
#include "devserver/world/FindById.h"
#include "devserver/world/Footballer.h"

#include <QList>

#include <optional>

namespace devserver {

/// Each has the better of the next, and the last of the first.
inline const QStringList Tactics{u"wing_attack"_s, u"short_pass"_s, u"long_ball"_s, u"counter_attack"_s};
/// From the most cautious to the boldest.
inline const QStringList Playstyles{u"defensive"_s, u"balanced"_s, u"attacking"_s};
inline const QStringList TacklingStyles{u"careful"_s, u"normal"_s, u"aggressive"_s};

/// A club as it takes part in one season.
struct Team {
    static constexpr int Starters = 11;
    static constexpr int BenchSize = 7;

    QString id;
    QString name;
    int kit = 0;
    int stars = 0;
    /// Empty when nobody coaches the team.
    QString coachId;
    QString coachName;
    QString formationId;
    QString tactics;
    QString playstyle = u"balanced"_s;
    QString tackling = u"normal"_s;
    /// The order is the line-up: the goalkeeper, the formation's slots 1 to 10, the bench, the reserves.
    QList<Footballer> squad;

    /// The position that the line-up gives to this place; off the pitch, the footballer's own.
    QString PositionAt(int place) const;
    int PlaceOf(const QString& footballerId) const;
    double Power() const;
    /// The power as tiredness leaves it.
    double Form() const;
    /// The place of the best footballer off the pitch who could start at this one.
    std::optional<int> BestStandIn(int place) const;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
        field("kit", self.kit);
        field("stars", self.stars);
        field("coachId", self.coachId);
        field("coachName", self.coachName);
        field("formationId", self.formationId);
        field("tactics", self.tactics);
        field("playstyle", self.playstyle);
        field("tackling", self.tackling);
        field("squad", self.squad);
    }
};

} // namespace devserver
