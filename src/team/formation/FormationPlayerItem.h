#pragma once

#include "team/formation/FormationPlayerRef.h"
#include "team/formation/TeamFormationRoster.h"
#include "team/squad/PlayerConditionView.h"
#include "team/squad/PlayerHolder.h"

#include <QPointF>

/// A row for one player of a roster, or for an empty position. FormationPlayerCard draws it.
struct FormationPlayerItem {
    Q_GADGET
    Q_PROPERTY(bool isFilled MEMBER isFilled)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(PlayerConditionView condition MEMBER condition)
    Q_PROPERTY(QString positionPenalty MEMBER positionPenalty)
    Q_PROPERTY(QPointF place MEMBER place)
    Q_PROPERTY(QString heading MEMBER heading)

public:
    /// An empty position shows `slotPosition` where a player shows his own.
    static FormationPlayerItem Setup(FormationPlayerRef reference, const std::optional<PitchPlayerView>& player,
                                     const QString& slotPosition = {});

    FormationPlayerRef reference;
    bool isFilled = false;
    bool isSelected = false;
    PlayerHolder player;
    PlayerConditionView condition;
    /// Empty for a player in his own position.
    QString positionPenalty;
    /// On the pitch: from (0, 0) at the bottom left to (1, 1).
    QPointF place;
    /// Off the pitch: the name of the list that starts with this player.
    QString heading;
};
