#pragma once

#include "shop/service/ShopRecords.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/menu/Countdown.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One thing that an offer grants.
struct LimitedOfferRewardRow {
    Q_GADGET
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString previousText MEMBER previousText)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString currencyCode;
    /// The amount and the currency's name.
    QString text;
    /// The ordinary amount that a contextual offer compares itself with, to be struck out; empty for any other.
    QString previousText;
    /// "coin", "cash" or empty.
    QString icon;
};

/// Every time-limited offer as a card: a limited offer of the shop, or a contextual offer's card. It counts down to the
/// offer's end, and can be bought while the offer runs, once the store has told its price and while no purchase of the
/// same offer is under way, whichever card began that.
class LimitedOfferCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rewards READ Rewards CONSTANT)
    Q_PROPERTY(QString badge READ Badge NOTIFY changed)
    Q_PROPERTY(QString discount READ Discount NOTIFY changed)
    Q_PROPERTY(QString price READ Price NOTIFY changed)
    Q_PROPERTY(QString originalPrice READ OriginalPrice NOTIFY changed)
    Q_PROPERTY(QString remaining READ Remaining NOTIFY remainingChanged)
    Q_PROPERTY(bool isBusy READ IsBusy NOTIFY changed)
    Q_PROPERTY(bool canBuy READ CanBuy NOTIFY changed)

public:
    /// Its countdown follows the page, where it stands on one.
    explicit LimitedOfferCard(const Page* page = nullptr);

    /// `onBuy` runs on a press that may buy; `onExpired` once, when the countdown reaches its end with no purchase
    /// under way.
    void Setup(LimitedOfferDto offer, Action<> onBuy, Action<> onExpired);
    /// The store's own price text; a blank one leaves the card unbuyable.
    void SetStorePrice(const QString& price);

    const std::optional<LimitedOfferDto>& Offer() const { return _offer; }

    QString Name() const { return _name; }
    QString Description() const { return _description; }
    QAbstractItemModel* Rewards() { return &_rewards; }
    QString Badge() const { return _badge; }
    QString Discount() const { return _discount; }
    QString Price() const { return _price; }
    QString OriginalPrice() const { return _originalPrice; }
    QString Remaining() const { return _remaining; }
    bool IsBusy() const;
    bool CanBuy() const;

    Q_INVOKABLE void HandleBuy();

signals:
    void changed();
    void remainingChanged();

private:
    void BuildRewards();
    void RefreshTimer();

    std::optional<LimitedOfferDto> _offer;
    Action<> _onBuy;
    Action<> _onExpired;
    QString _name;
    QString _description;
    QString _badge;
    QString _discount;
    QString _price;
    QString _originalPrice;
    QString _remaining;
    bool _storeAvailable = false;
    RowModel<LimitedOfferRewardRow> _rewards;
    Countdown _countdown;
};
