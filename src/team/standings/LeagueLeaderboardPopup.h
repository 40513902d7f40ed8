/*
 * Shows a league table from two parallel lists: short rows for QML and the full entries behind
 * them. A click gives the index of a row, which is used to look up the entry, so both lists must
 * keep the same order and length.
 */
#pragma once

#include "team/leagues/SeasonRecords.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

// The part of an entry that a row of the table shows.
struct LeagueLeaderboardItem {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString teamName MEMBER teamName)
    Q_PROPERTY(QString teamLogoUrl MEMBER teamLogoUrl)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int playedGames MEMBER playedGames)
    Q_PROPERTY(bool isPlayerTeam MEMBER isPlayerTeam)

public:
    int rank = 0;
    QString teamName;
    QString teamLogoUrl;
    int score = 0;
    int playedGames = 0;
    bool isPlayerTeam = false;
};

/// The league table.
class LeagueLeaderboardPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)

public:
    // Unpacks the document and leaves the work to the overload below.
    void Setup(const LeagueLeaderboardDto& leaderboard) { Setup(leaderboard.leagueName, leaderboard.entries); }
    void Setup(const QString& leagueName, const QList<LeaderboardItemDto>& entries);

    QString Title() const { return _title; }
    // The popup owns the model, so the pointer must not outlive it.
    QAbstractItemModel* Rows() { return &_rows; }

    Q_INVOKABLE void OnClickOnLeaderboardItem(int index);

signals:
    void changed();

private:
    QString _title;
    // In the order of the rows, which Setup appends one by one from the same list.
    QList<LeaderboardItemDto> _entries;
    RowModel<LeagueLeaderboardItem> _rows;
};
