/*
 * Shows one table line by reading every property straight from a stored copy of it. Setup replaces
 * that copy and emits the shared signal, which makes QML read all the values again.
 */
#pragma once

#include "team/leagues/SeasonRecords.h"
#include "ui/popups/Popup.h"

/// One team's line of the league table, in full.
class LeaderboardDetailPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString logoUrl READ LogoUrl NOTIFY changed)
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    Q_PROPERTY(int points READ Points NOTIFY changed)
    Q_PROPERTY(int totalMatches READ TotalMatches NOTIFY changed)
    Q_PROPERTY(int totalWins READ TotalWins NOTIFY changed)
    Q_PROPERTY(int totalDraws READ TotalDraws NOTIFY changed)
    Q_PROPERTY(int totalLosses READ TotalLosses NOTIFY changed)
    Q_PROPERTY(int totalGoalsFor READ TotalGoalsFor NOTIFY changed)
    Q_PROPERTY(int totalGoalsAgainst READ TotalGoalsAgainst NOTIFY changed)
    Q_PROPERTY(QString totalGoalsDifference READ TotalGoalsDifference NOTIFY changed)

public:
    // Copies the item, so the caller's list may change or go while the popup is open.
    void Setup(const LeaderboardItemDto& leaderboardItem);

    QString Title() const { return _item.teamName; }
    QString LogoUrl() const { return _item.teamLogoUrl; }
    // The place comes with the item and is not worked out from the points.
    int Rank() const { return _item.position; }
    int Points() const { return _item.points; }
    int TotalMatches() const { return _item.playedMatches; }
    int TotalWins() const { return _item.wins; }
    int TotalDraws() const { return _item.draws; }
    int TotalLosses() const { return _item.losses; }
    int TotalGoalsFor() const { return _item.goalsFor; }
    int TotalGoalsAgainst() const { return _item.goalsAgainst; }
    // Text and not a number like its neighbours, because a positive difference carries a plus
    // sign.
    QString TotalGoalsDifference() const;

signals:
    // One signal serves all the properties, as they change together in Setup.
    void changed();

private:
    // Holds default values until Setup has run.
    LeaderboardItemDto _item;
};
