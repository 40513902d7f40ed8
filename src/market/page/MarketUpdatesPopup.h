#pragma once

#include "market/service/TransferMarketRecords.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

#include <QColor>

/// One line of the feed: what happened, and a sign of how it went for the team.
struct MarketUpdateRow {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor tone MEMBER tone)

public:
    static MarketUpdateRow Of(const MarketUpdateDto& update);

    QString text;
    QString icon;
    QColor tone;
};

/// "What happened while you were away": the market's updates since the coach last looked. It is acknowledged once,
/// whichever way it closes, also when the scene goes with it.
class MarketUpdatesPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)

public:
    MarketUpdatesPopup();
    ~MarketUpdatesPopup() override;

    void Setup(const QList<MarketUpdateDto>& updates, Action<> onAck);

    /// The line for one update; one of a kind that the game doesn't know names only the player.
    static QString Text(const MarketUpdateDto& update);

    QAbstractItemModel* Rows() { return &_rows; }

private:
    void OnBackKey() override { Close(); }
    void Acknowledge();

    RowModel<MarketUpdateRow> _rows;
    Action<> _onAck;
    bool _acked = false;
};
