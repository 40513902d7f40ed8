#pragma once

#include "team/squad/PlayerHolder.h"
#include "team/training/TeamTrainingDto.h"

/// A row for one training category, which is empty, running or claimable. TeamTrainingSlotCard draws it.
struct TeamTrainingSlotView {
    Q_GADGET
    Q_PROPERTY(QString categoryId MEMBER categoryId)
    Q_PROPERTY(QString categoryIcon MEMBER categoryIcon)
    Q_PROPERTY(QColor categoryColor MEMBER categoryColor)
    Q_PROPERTY(QString categoryLabel MEMBER categoryLabel)
    Q_PROPERTY(QString focusLabel MEMBER focusLabel)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool isClaimable MEMBER isClaimable)
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(int progressPercent MEMBER progressPercent)
    Q_PROPERTY(QString timerText MEMBER timerText)

public:
    /// `imageUrl` is that of the training player in the roster, and may be empty.
    static TeamTrainingSlotView Setup(const QString& categoryId, const TrainingSlotView& slot, const QString& imageUrl);

    QString categoryId;
    QString categoryIcon;
    QColor categoryColor;
    QString categoryLabel;
    /// The category's label when the slot has no focus.
    QString focusLabel;
    bool isActive = false;
    bool isClaimable = false;
    /// His power is followed by the gain to come.
    PlayerHolder player;
    int progressPercent = 0;
    /// Empty unless a countdown is running.
    QString timerText;
};

/// Empty when either is: the training documents name no picture, and the roster that does may be missing.
QString TrainingPortraitUrl(const QString& imageUrl, const QString& playerName);
