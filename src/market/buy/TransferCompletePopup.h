#pragma once

#include "market/service/TransferMarketRecords.h"
#include "team/squad/PlayerHolder.h"
#include "ui/popups/Popup.h"

/// A footballer has joined the team through the market: who he is, and what he cost.
class TransferCompletePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(bool hasPlayer READ HasPlayer NOTIFY changed)
    Q_PROPERTY(PlayerHolder player READ Player NOTIFY changed)
    Q_PROPERTY(QString amount READ Amount NOTIFY changed)
    Q_PROPERTY(QColor amountColor READ AmountColor NOTIFY changed)

public:
    /// Without a player, the template's own picture stands in for him.
    void Setup(const std::optional<PlayerInstanceDto>& player, qint64 amount, const QString& currency);

    bool HasPlayer() const { return _hasPlayer; }
    PlayerHolder Player() const { return _player; }
    QString Amount() const { return _amount; }
    QColor AmountColor() const { return _amountColor; }

    /// Tells the screens that the squad has changed, and where to find him.
    Q_INVOKABLE void OnToLineupClicked();

signals:
    void changed();

private:
    bool _hasPlayer = false;
    PlayerHolder _player;
    QString _amount;
    QColor _amountColor;
};
