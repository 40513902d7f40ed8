#pragma once

#include "team/squad/PlayerHolder.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

struct FriendlyPowerGainDto;
struct TeamManagementPageDto;

struct UpgradedPlayerItemSample {
    Q_GADGET
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(QString beforePower MEMBER beforePower)

public:
    /// With the power after the match.
    PlayerHolder player;
    QString beforePower;
};

/// The footballers whose power a friendly raised.
class UpgradePlayersPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* players READ Players CONSTANT)

public:
    /// A report has no pictures: they follow from that team's hub page.
    void Setup(const QList<FriendlyPowerGainDto>& gains, const QString& teamInstanceId, const QString& title);

    QString Title() const { return _title; }
    QAbstractItemModel* Players() { return &_players; }

signals:
    void changed();

private:
    void SetAvatars(const TeamManagementPageDto& page);

    QString _title;
    RowModel<UpgradedPlayerItemSample> _players;
    /// The position of each player's row, by instance id.
    QHash<QString, int> _rows;
};
