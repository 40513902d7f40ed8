/*
 * Pairs the rows QML draws with the league they came from. The rows hold finished display text,
 * while the kept league supplies what a later contract request needs.
 */
#pragma once

#include "team/leagues/LeagueRecords.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

// Its fields are exposed under their own names, so renaming one means changing its property and
// the QML that reads it.
struct TeamListItem {
    Q_GADGET
    Q_PROPERTY(QString teamId MEMBER teamId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(bool isOccupied MEMBER isOccupied)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString feeIcon MEMBER feeIcon)

public:
    QString teamId;
    QString name;
    QString logoUrl;
    bool isOccupied = false;
    // Already formatted with its currency, so it is for display and not for arithmetic.
    QString fee;
    QString feeIcon;
};

/// The clubs of a league, of which those without a coach offer a contract.
class TeamListPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* teams READ Teams CONSTANT)
    Q_PROPERTY(int firstFreeIndex READ FirstFreeIndex NOTIFY changed)

public:
    void Setup(const LeagueInstanceDto& league);

    QAbstractItemModel* Teams() { return &_teams; }
    /// -1 when every team has a coach.
    int FirstFreeIndex() const { return _firstFreeIndex; }

    Q_INVOKABLE void OpenContract(const QString& teamId);

signals:
    void changed();

private:
    // Stays in its original form after the rows are built; OpenContract searches it by team id.
    LeagueInstanceDto _league;
    RowModel<TeamListItem> _teams;
    int _firstFreeIndex = -1;
};
