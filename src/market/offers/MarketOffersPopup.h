#pragma once

#include "market/buy/TransferPlayerCard.h"
#include "platform/time/Timer.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

class MarketOffersState;

/// The special offers of the buy list in the assistant's words, a preview card each, which buys at once or opens the
/// listing in the market. It follows the offers while it is open, and closes itself once none is left.
class MarketOffersPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString assistantMessage READ AssistantMessage NOTIFY changed)
    /// Empty with a single offer.
    Q_PROPERTY(QString offersHint READ OffersHint NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* cards READ Cards CONSTANT)

public:
    void Setup(MarketOffersState& state);

    /// What the assistant says of these offers: one or more, and whether any of them is at a discount.
    static QString MessageFor(const QList<BuyListSlotDto>& offers);

    QString AssistantMessage() const { return _assistantMessage; }
    QString OffersHint() const { return _offersHint; }
    QAbstractItemModel* Cards() { return &_cards; }

    Q_INVOKABLE void OnViewClicked(const QString& listingId);
    Q_INVOKABLE void OnInstantBuyClicked(const QString& listingId);

signals:
    void changed();
    /// The cards have been made anew: the template shows the first of them.
    void cardsReset();

private:
    void Refresh();
    /// The live offer of that listing, if it is one.
    std::optional<BuyListSlotDto> CurrentOffer(const QString& listingId) const;
    void SetPurchaseInFlight(bool inFlight);
    void Tick();

    QPointer<MarketOffersState> _state;
    QMetaObject::Connection _follow;
    QString _assistantMessage;
    QString _offersHint;
    RowModel<TransferPlayerCard> _cards;
    std::vector<std::unique_ptr<MarketOfferVisibility>> _watchers;
    /// The listings whose cards this popup has reported.
    QSet<QString> _seenCards;
    bool _purchaseInFlight = false;
    Timer _clock;
};
