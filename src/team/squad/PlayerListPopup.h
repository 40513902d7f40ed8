/*
 * Lists a squad in a model that QML draws, and passes the id of a clicked row to the handler given
 * to Setup.
 */
#pragma once

#include "team/leagues/LeagueRecords.h"
#include "team/squad/PlayerHolder.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

// One row of the list; the properties let QML read its members by name.
struct PlayerSampleItem {
    Q_GADGET
    Q_PROPERTY(QString playerId MEMBER playerId)
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(int playerNumber MEMBER playerNumber)
    Q_PROPERTY(int playerAge MEMBER playerAge)

public:
    QString playerId;
    PlayerHolder player;
    int playerNumber = 0;
    int playerAge = 0;
};

/// A club's whole squad.
class PlayerListPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* players READ Players CONSTANT)

public:
    void Setup(const PlayerListDto& playerList, Action<const QString&> onPlayerClicked = {});

    // Points to a member, so it is valid as long as the popup. The property can be CONSTANT
    // because the rows change inside the model, which has its own signals.
    QAbstractItemModel* Players() { return &_players; }

    Q_INVOKABLE void OnPlayerClicked(const QString& playerId) { _onPlayerClicked(playerId); }

private:
    RowModel<PlayerSampleItem> _players;
    Action<const QString&> _onPlayerClicked;
};
