#pragma once

#include "shop/avatars/AvatarItemSample.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"
#include "ui/popups/Wait.h"

/// The player's own avatars and the avatar packs of the shop. Wearing an owned one closes the popup; buying a pack
/// asks first, then shows the shop as the server answered, and stays open. Either way the new avatar reaches the
/// key store and the bus, even when the popup has gone meanwhile.
class ChangeAvatarPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* items READ Items CONSTANT)
    Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY changed)

public:
    /// `onChanged` runs after each avatar worn or bought.
    void Setup(std::optional<AvatarShopDto> shop, Action<> onChanged);

    QAbstractItemModel* Items() { return &_items; }
    bool IsEmpty() const { return _items.Count() == 0; }

    Q_INVOKABLE void OnSelect(const QString& currencyCode);
    Q_INVOKABLE void OnBuy(const QString& packageCode);

    /// What the player is asked before a pack is bought.
    static QString PurchaseMessage(const ShopPackageDto& package);

signals:
    void changed();

private:
    void Rebuild();
    void SetBusy(bool busy);
    void Purchase(const QString& packageCode);
    void TakeShop(std::optional<AvatarShopDto> shop);
    /// After a refusal the list is usable again, under the server's message.
    FailureCallback EndBusyAndAlert(const Wait& wait);

    std::optional<AvatarShopDto> _shop;
    QString _equippedCurrencyCode;
    Action<> _onChanged;
    bool _isBusy = false;
    RowModel<AvatarItemSample> _items;
};
