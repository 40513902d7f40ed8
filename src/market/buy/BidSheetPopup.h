#pragma once

#include "market/service/TransferMarketRecords.h"
#include "platform/time/Timer.h"
#include "team/squad/PlayerHolder.h"
#include "ui/popups/Popup.h"

/// The sheet of one listing: a bid, moved in fixed cash steps between the lowest that the server takes and the price,
/// which the server holds until the listing is decided; or an instant buy. Past the listing's deadline it takes no
/// action.
class BidSheetPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(PlayerHolder player READ Player NOTIFY changed)
    Q_PROPERTY(QString age READ Age NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool canOffer READ CanOffer NOTIFY changed)
    Q_PROPERTY(QString bid READ Bid NOTIFY changed)
    Q_PROPERTY(QString minimum READ Minimum NOTIFY changed)
    Q_PROPERTY(QString balance READ Balance NOTIFY changed)
    Q_PROPERTY(QString stepHint READ StepHint NOTIFY changed)
    Q_PROPERTY(QString highestOffer READ HighestOffer NOTIFY changed)
    Q_PROPERTY(QString deadline READ Deadline NOTIFY deadlineChanged)
    Q_PROPERTY(QString price READ Price NOTIFY changed)
    Q_PROPERTY(QString previousPrice READ PreviousPrice NOTIFY changed)
    Q_PROPERTY(QColor priceColor READ PriceColor NOTIFY changed)
    Q_PROPERTY(QString auctionInfo READ AuctionInfo NOTIFY changed)
    Q_PROPERTY(bool canAct READ CanAct NOTIFY changed)
    Q_PROPERTY(bool canLower READ CanLower NOTIFY changed)
    Q_PROPERTY(bool canRaise READ CanRaise NOTIFY changed)

public:
    /// `onDone` follows a bid that the server took, and any end of an instant buy but a lack of money.
    void Setup(const QString& teamInstanceId, BuyListSlotDto slot, Action<> onDone);

    PlayerHolder Player() const { return _player; }
    QString Age() const { return _age; }
    QString Title() const;
    bool CanOffer() const { return _canOffer; }
    QString Bid() const;
    QString Minimum() const;
    QString Balance() const { return _balance; }
    QString StepHint() const;
    QString HighestOffer() const;
    QString Deadline() const;
    QString Price() const;
    QString PreviousPrice() const;
    QColor PriceColor() const;
    QString AuctionInfo() const;
    bool CanAct() const;
    bool CanLower() const { return IsOpen() && _minBid < _bid; }
    bool CanRaise() const { return IsOpen() && _bid < _slot.price; }

    Q_INVOKABLE void OnMinusClicked() { AdjustBid(-_step); }
    Q_INVOKABLE void OnPlusClicked() { AdjustBid(_step); }
    Q_INVOKABLE void OnSubmitClicked();
    Q_INVOKABLE void OnInstantBuyClicked();

signals:
    void changed();
    void deadlineChanged();

private:
    bool IsOpen() const { return !_isBusy && !_hasExpired; }
    /// The sheet's prices say that they are in coins; the stepper's are always cash.
    QString PriceText(qint64 amount) const;
    void AdjustBid(qint64 delta);
    /// Once a second until the deadline has passed.
    void CountDown();

    QString _teamInstanceId;
    BuyListSlotDto _slot;
    Action<> _onDone;
    PlayerHolder _player;
    QString _age;
    QString _balance;
    bool _canOffer = false;
    qint64 _bid = 0;
    qint64 _minBid = 0;
    qint64 _step = 0;
    bool _isBusy = false;
    bool _hasExpired = false;
    Timer _deadline;
};
