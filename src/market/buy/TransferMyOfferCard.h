#pragma once

#include "market/service/TransferMarketRecords.h"

#include <QColor>
#include <QObject>

/// One of the coach's own bids that is still open: its amount, the time until the server answers it, and the ways
/// to end it early. Its host sends what its buttons ask for and calls Tick once a second while it counts.
struct TransferMyOfferCard {
    Q_GADGET
    Q_PROPERTY(QString offerId READ OfferId)
    Q_PROPERTY(QString playerName READ PlayerName)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QColor amountColor MEMBER amountColor)
    Q_PROPERTY(QString countdown MEMBER countdown)
    Q_PROPERTY(bool canWithdraw READ CanWithdraw)
    Q_PROPERTY(bool canInstantAnswer MEMBER canInstantAnswer)
    Q_PROPERTY(QString instantAnswerCost MEMBER instantAnswerCost)
    Q_PROPERTY(bool isBusy MEMBER isBusy)

public:
    static TransferMyOfferCard Setup(OfferDto offer);

    /// Reads the time until the answer by the server's clock.
    void Tick();

    QString OfferId() const { return offer.offerId; }
    QString PlayerName() const { return offer.playerName; }
    bool CanWithdraw() const { return offer.canWithdraw; }
    /// Its answer is yet to be due.
    bool IsCounting() const { return offer.resolveAt && !_isDue; }
    /// The server should have answered it by now.
    bool IsDue() const { return _isDue; }

    OfferDto offer;
    QString amount;
    QColor amountColor;
    QString countdown;
    bool canInstantAnswer = false;
    /// In coins.
    QString instantAnswerCost;
    bool isBusy = false;

private:
    bool _isDue = false;
};
