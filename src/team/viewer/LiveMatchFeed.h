/*
 * Declares the feed object that QML binds to. The row model stays the same object for the feed's
 * whole life, while both current texts are announced by `changed`.
 */
#pragma once

#include "team/viewer/LiveMatchFeedItem.h"
#include "team/viewer/MatchScoreboard.h"
#include "ui/kit/lists/RowModel.h"

/// The commentary so far, newest first, and the line about what is happening now.
class LiveMatchFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the LiveMatchPopup")
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QString currentText MEMBER _currentText NOTIFY changed)
    Q_PROPERTY(QString currentMinute MEMBER _currentMinute NOTIFY changed)

public:
    static constexpr int MaxFeedRows = 60;

    QAbstractItemModel* Rows() { return &_rows; }

    void Add(const MatchEventDto& event, const MatchScoreboard& board);
    void Rebuild(const MatchPlaybackEngine& engine, const MatchScoreboard& board);
    // Sets the current line only and leaves the rows as they are.
    void ShowKickOff(int minute);

signals:
    void changed();
    // Sent by Add before the row goes in, so a listener can still see the old state. Rebuild
    // doesn't send it.
    void aboutToAdd();

private:
    void ShowCurrent(const LiveMatchFeedItem& item);

    RowModel<LiveMatchFeedItem> _rows;
    QString _currentText;
    QString _currentMinute;
};
