#pragma once

#include <QString>

/// What the club expects of a season.
struct ContractGoal {
    QString type;
    int targetRank = 0;

    bool IsChampion() const;

    /// Empty for a goal that the game has no words for.
    QString Text() const;
};
