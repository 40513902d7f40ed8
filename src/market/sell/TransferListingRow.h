#pragma once

#include "market/service/TransferMarketRecords.h"

#include <QColor>
#include <QObject>

/// One of the team's listings on the sell tab, with its highest incoming offer and the time it has left.
struct TransferListingRow {
    Q_GADGET
    Q_PROPERTY(QString playerName MEMBER playerName)
    Q_PROPERTY(QString power MEMBER power)
    Q_PROPERTY(QString ask MEMBER ask)
    Q_PROPERTY(QColor askColor MEMBER askColor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool hasOffer READ HasOffer)
    Q_PROPERTY(QString highestOffer MEMBER highestOffer)
    Q_PROPERTY(bool isBusy MEMBER isBusy)

public:
    static TransferListingRow Setup(const ListingViewDto& listing);

    /// The server lists the highest offer first.
    bool HasOffer() const { return !highestOfferId.isEmpty(); }

    /// Writes the time left into the status. True once it has run out; a listing without an end never does.
    bool Tick();

    /// When the status will next read differently. None for a listing without an end, or one that has run out.
    std::optional<TimeSpan> UntilNextChange() const;

    QString listingId;
    QString highestOfferId;
    std::optional<Instant> expiresAt;
    QString playerName;
    QString power;
    QString ask;
    QColor askColor;
    /// The icon of the listing's currency.
    QString currency;
    QString status;
    QString highestOffer;
    bool isBusy = false;
};
