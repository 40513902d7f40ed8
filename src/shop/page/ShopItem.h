#pragma once

#include "platform/core/Action.h"
#include "shop/service/ShopRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a pack's card and the starter pack's card share: the pack, its prices, badge and discount, the busy mark
/// and the scale of its entrance. The card sends nothing: its buy button hands the card to its host.
class ShopItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop page")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString price READ Price NOTIFY changed)
    Q_PROPERTY(QString originalPrice READ OriginalPrice NOTIFY changed)
    Q_PROPERTY(QString badge READ Badge NOTIFY changed)
    Q_PROPERTY(QString discount READ Discount NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(double scale READ Scale NOTIFY scaleChanged)

public:
    using BuyHandler = Action<ShopItem*>;

    void Setup(const ShopPackageDto& package, BuyHandler onBuy);
    /// The store's own text.
    void SetIapPrice(const QString& price);
    /// Leaves the price as it is when the server gave none either.
    void SetPriceFromServer();
    void SetBusy(bool busy);
    void SetScale(double scale);

    const ShopPackageDto& GetPackage() const { return _package; }
    QString PackageCode() const { return _package.code; }
    QString IapProductId() const { return _package.IapProductId(); }

    Q_INVOKABLE void Buy();

    QString Name() const { return _package.name; }
    QString Price() const { return _price; }
    QString OriginalPrice() const { return _originalPrice; }
    QString Badge() const { return _package.badge; }
    QString Discount() const { return _discount; }
    bool IsBusy() const { return _busy; }
    double Scale() const { return _scale; }

    /// The word after an amount of a currency: the game's own for coins and cash, else the name that came with it, or
    /// the currency's known name.
    static QString UnitOf(const QString& currencyCode, const QString& currencyName);
    /// "1,500 تومان" for the label, whose numbers run from the right.
    static QString TomanText(qint64 toman);

signals:
    void changed();
    void scaleChanged();

protected:
    /// Fills what the kind of card shows beside the shared parts.
    virtual void ShowContents() = 0;
    /// The starter pack shows the price before its discount only with a price.
    virtual bool ShowsOriginalPriceWithoutCost() const = 0;

private:
    /// The server's price, or for a pack paid in the game's money its cost; none when neither is there.
    std::optional<QString> ServerPrice() const;

    ShopPackageDto _package;
    BuyHandler _onBuy;
    QString _price;
    QString _originalPrice;
    QString _discount;
    bool _busy = false;
    double _scale = 1;
};
