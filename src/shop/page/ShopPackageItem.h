#pragma once

#include "shop/page/ShopItem.h"

/// The card of one coin or cash pack.
class ShopPackageItem : public ShopItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop page")
    Q_PROPERTY(QString amount READ Amount NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)

public:
    /// The picture of the pack; empty keeps the card's own.
    void SetIcon(const QString& icon);

    QString Amount() const { return _amount; }
    QString Icon() const { return _icon; }

    /// What the pack gives, as "500 سکه"; empty for a pack that gives nothing.
    static QString AmountText(const ShopPackageDto& package);

private:
    void ShowContents() override { _amount = AmountText(GetPackage()); }
    bool ShowsOriginalPriceWithoutCost() const override { return true; }

    QString _amount;
    QString _icon;
};
