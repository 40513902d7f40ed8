#pragma once

#include "shop/service/ShopRecords.h"

#include <QHash>
#include <QObject>

/// Where an avatar's picture lies, from its code and its config. The account knows; the shop only sells avatars.
using AvatarUrlResolve = QString (*)(const QString& currencyCode, const std::optional<AvatarConfig>& config);

/// The player's avatars under their codes in capitals, so that a lookup ignores case.
using OwnedAvatarsByCode = QHash<QString, OwnedAvatarDto>;

/// One avatar of the change-avatar list: an avatar pack on sale, or an avatar that the player owns and no pack sells.
/// An owned one that is not worn offers to be worn, one not owned offers to be bought at its price. The row sends
/// nothing: its host acts on its buttons with the row's codes, and marks it busy meanwhile.
struct AvatarItemSample {
    Q_GADGET
    Q_PROPERTY(QString packageCode MEMBER packageCode)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool showsSelect MEMBER showsSelect)
    Q_PROPERTY(bool showsBuy MEMBER showsBuy)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString priceIcon MEMBER priceIcon)
    Q_PROPERTY(bool canSelect READ CanSelect)
    Q_PROPERTY(bool canBuy READ CanBuy)

public:
    /// A pack: owned when the server says so, its picture that of the owned avatar where there is one.
    static AvatarItemSample Setup(const ShopPackageDto& package, const QString& equippedCurrencyCode,
                                  const OwnedAvatarsByCode& ownedByCode, AvatarUrlResolve resolve);
    static AvatarItemSample SetupOwned(const OwnedAvatarDto& ownedAvatar, const QString& equippedCurrencyCode,
                                       AvatarUrlResolve resolve);

    /// The avatar that a pack grants: its first item whose code says AVATAR, else its first item.
    static QString AvatarCodeOf(const ShopPackageDto& package);
    /// Codes of avatars and packs match ignoring case.
    static bool IsSameCode(const QString& code, const QString& other) {
        return code.compare(other, Qt::CaseInsensitive) == 0;
    }

    /// The sign and the frame of the avatar that is worn.
    void SetSelected(bool selected) { isSelected = selected; }
    void SetBusy(bool busy) { isBusy = busy; }

    bool CanSelect() const { return !isBusy; }
    bool CanBuy() const { return !isBusy && isForSale; }

    /// Empty for an owned avatar.
    QString packageCode;
    /// The avatar's identity.
    QString currencyCode;
    QString name;
    QString imageUrl;
    bool isSelected = false;
    bool showsSelect = false;
    bool showsBuy = false;
    /// Empty without a price, which also leaves nothing to buy.
    QString price;
    QString priceIcon;
    /// It has a price, and the player has not bought it already.
    bool isForSale = false;
    bool isBusy = false;

private:
    void ShowActions(bool isOwned, bool isEquipped);
    void ShowPrice(const std::optional<ShopPackageCostDto>& cost, bool isPurchased);
};
