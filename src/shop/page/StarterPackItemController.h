#pragma once

#include "shop/page/ShopItem.h"

/// The card of the starter pack, which names its coins and its cash apart.
class StarterPackItemController : public ShopItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop page")
    Q_PROPERTY(QString coinAmount READ CoinAmount NOTIFY changed)
    Q_PROPERTY(QString cashAmount READ CashAmount NOTIFY changed)

public:
    QString CoinAmount() const { return _coinAmount; }
    QString CashAmount() const { return _cashAmount; }

private:
    void ShowContents() override;
    bool ShowsOriginalPriceWithoutCost() const override { return false; }

    QString _coinAmount;
    QString _cashAmount;
};
