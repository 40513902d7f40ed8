#pragma once

#include "team/leagues/LeagueRecords.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

struct LeagueItemUI {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    QString leagueId;
    QString name;
    QString logoUrl;
    bool isActive = false;
};

/// The first step towards a contract: the leagues that a coach can join.
class LeaguesListPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* leagues READ Leagues CONSTANT)
    Q_PROPERTY(int firstActiveIndex READ FirstActiveIndex NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY changed)

public:
    /// What the play button does on the home page and in the hub.
    static void OpenFromPlayButton();

    void Setup();

    QAbstractItemModel* Leagues() { return &_leagues; }
    /// -1 when no league is open.
    int FirstActiveIndex() const { return _firstActiveIndex; }
    /// False until the list has arrived.
    bool IsEmpty() const { return _isEmpty; }

    Q_INVOKABLE void OnClickOnLeagueButton(int index);

signals:
    void changed();

private:
    void ShowLeagues(QList<LeagueDto> leagues);
    static void OnSelectLeague(const QString& leagueId);

    RowModel<LeagueItemUI> _leagues;
    int _firstActiveIndex = -1;
    bool _isEmpty = false;
};
