#pragma once

#include "market/service/TransferMarketRecords.h"
#include "platform/core/Action.h"
#include "ui/screens/Sight.h"

/// Reports a special offer's card once in its life, the first time that the coach can see some of it. The card's
/// template hands it the card's item.
class MarketOfferVisibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card that it watches")
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem NOTIFY itemChanged)

public:
    using Report = Action<const BuyListSlotDto&, const QString&>;

    MarketOfferVisibility();

    /// Without a report of its own, the card goes to the offer funnel by ReportShown.
    void Setup(BuyListSlotDto slot, QString leagueId, Report report = {});

    QQuickItem* Item() const { return _item; }
    void SetItem(QQuickItem* item);

    /// Tells the offer funnel of a card in sight, while the listing is still a special offer.
    static void ReportShown(const BuyListSlotDto& slot, const QString& leagueId);

signals:
    void itemChanged();

private:
    void ReportIfSeen();

    QPointer<QQuickItem> _item;
    /// Watches the item until the card has been reported.
    Sight _sight;
    std::optional<BuyListSlotDto> _slot;
    QString _leagueId;
    Report _report;
    bool _isReported = false;
};
