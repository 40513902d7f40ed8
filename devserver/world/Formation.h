#pragma once

#include <QList>
#include <QString>

namespace devserver {

/// A point of the pitch: (0, 0) is its bottom left corner, at the team's own end, and (1, 1) its top right.
struct PitchPlace {
    QString position;
    double x;
    double y;
};

struct Formation {
    QString id;
    QString name;
    QString description;
    /// In coins; 0 for one that every team has.
    int unlockCost;
    /// The goalkeeper, then each line from left to right. An outfield place's index is its slot id.
    QList<PitchPlace> places;
};

const QList<Formation>& Formations();

} // namespace devserver
