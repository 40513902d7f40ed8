/*
 * Carries a footballer's condition to QML as one value. Apply builds it whole from the
 * availability and the energy, so a change of either calls for a new view and not for edits to
 * single members.
 */
#pragma once

#include "team/squad/PlayerStateBadges.h"

/// What a card shows of a footballer's condition. EnergyBar, PlayerStateChips and PlayerPortrait draw it.
struct PlayerConditionView {
    Q_GADGET
    QML_VALUE_TYPE(playerConditionView)
    Q_PROPERTY(float energyFill MEMBER energyFill)
    Q_PROPERTY(QColor energyColor MEMBER energyColor)
    Q_PROPERTY(QString energyText MEMBER energyText)
    Q_PROPERTY(QColor energyTextColor MEMBER energyTextColor)
    Q_PROPERTY(bool isPulsing MEMBER isPulsing)
    Q_PROPERTY(QVariantList badges READ Badges)
    Q_PROPERTY(bool isLocked MEMBER isLocked)
    Q_PROPERTY(QColor nameBar MEMBER nameBar)
    Q_PROPERTY(QColor cardEdge MEMBER cardEdge)

public:
    static PlayerConditionView Apply(const PlayerAvailabilityDto& availability, int energy);

    // Builds a new list at each read.
    QVariantList Badges() const;

    // Compares every member, badges included, so two views are equal when they would draw the
    // same.
    bool operator==(const PlayerConditionView&) const = default;

    float energyFill = 0;
    QColor energyColor;
    QString energyText;
    QColor energyTextColor;
    bool isPulsing = false;
    QList<PlayerStateBadge> badges;
    // True for any non-empty unavailable reason, even one that has no badge.
    bool isLocked = false;
    QColor nameBar;
    QColor cardEdge;
};
