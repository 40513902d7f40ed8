/*
 * Holds what one claim credited as ready texts for QML. Setup fills the fields and emits the one
 * signal that all the properties share, so a single emit refreshes the whole popup.
 */
#pragma once

#include "ui/popups/Popup.h"

struct ClaimMatchRewardsDto;

/// Shows what a claim credited.
class MatchRewardsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ Subtitle NOTIFY changed)
    Q_PROPERTY(QString matchCount READ MatchCount NOTIFY changed)
    Q_PROPERTY(bool hasReward READ HasReward NOTIFY changed)
    Q_PROPERTY(QString coins READ Coins NOTIFY changed)
    Q_PROPERTY(QString cash READ Cash NOTIFY changed)

public:
    void Setup(const ClaimMatchRewardsDto& claim);

    QString Title() const;
    QString Subtitle() const;
    QString MatchCount() const;
    // Derived from the formatted texts, so it needs no flag of its own: coins alone or cash alone
    // is enough.
    bool HasReward() const { return !_coins.isEmpty() || !_cash.isEmpty(); }

    // Each is empty when none of it was earned.
    QString Coins() const { return _coins; }
    QString Cash() const { return _cash; }

    Q_INVOKABLE void OnClickConfirm() { Close(); }

signals:
    // Must follow any change to the fields below, or QML keeps the old texts.
    void changed();

private:
    qsizetype _matchCount = 0;
    QString _coins;
    QString _cash;
};
