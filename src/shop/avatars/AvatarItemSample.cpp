/*
 * Fills in what one avatar tile displays, from a shop package or from an avatar the player owns.
 * Setup settles the currency code first, because the config, the name and the equipped state are
 * all looked up by it. A price is worked out only for a package that isn't owned.
 */
#include "shop/avatars/AvatarItemSample.h"

#include "foundation/images/IconRetrieverService.h"
#include "foundation/text/CurrencyFormatter.h"

namespace {

// Matches part of the code in any case, and "coin" wins if both words occur. Without the icon
// service, or for another currency, the result is empty.
QString IconOf(const QString& currencyCode) {
    const auto* icons = ServiceLocator::TryFind<IconRetrieverService>();
    const QString code = currencyCode.toLower();
    if (!icons || !(code.contains(u"coin") || code.contains(u"cash"))) {
        return {};
    }
    return icons->GetIcon(code.contains(u"coin") ? IconType::Coin : IconType::Cash).toString();
}

} // namespace

// Without an item whose code contains "AVATAR", the first item stands in; a package with no items
// gives an empty code.
QString AvatarItemSample::AvatarCodeOf(const ShopPackageDto& package) {
    const auto avatar = std::ranges::find_if(package.items, [](const ShopPackageItemDto& item) {
        return item.currencyCode.contains(u"AVATAR", Qt::CaseInsensitive);
    });
    if (avatar != package.items.end()) {
        return avatar->currencyCode;
    }
    return package.items.isEmpty() ? QString() : package.items.first().currencyCode;
}

AvatarItemSample AvatarItemSample::Setup(const ShopPackageDto& package, const QString& equippedCurrencyCode,
                                         const OwnedAvatarsByCode& ownedByCode, AvatarUrlResolve resolve) {
    AvatarItemSample item;
    item.packageCode = package.code;
    item.currencyCode = AvatarCodeOf(package);

    std::optional<AvatarConfig> config;
    // The config of the player's own avatar comes before the one in the package. The lookup uses
    // the code in upper case.
    if (const auto owned = ownedByCode.constFind(item.currencyCode.toUpper());
        !item.currencyCode.isEmpty() && owned != ownedByCode.cend()) {
        config = owned->config;
    } else if (const auto granted = std::ranges::find_if(
                   package.items, [&](const auto& each) { return IsSameCode(each.currencyCode, item.currencyCode); });
               granted != package.items.end()) {
        config = granted->config;
    }
    // Called even when no config was found; `config` is then nullopt.
    item.imageUrl = resolve(item.currencyCode, config);

    const auto named = std::ranges::find_if(package.items, [&](const ShopPackageItemDto& each) {
        return IsSameCode(each.currencyCode, item.currencyCode) && !each.currencyName.isEmpty();
    });
    item.name = named != package.items.end() ? named->currencyName : package.name;

    // An empty equipped code means that nothing is equipped, and it must not match an avatar whose
    // own code is empty.
    const bool isEquipped = !equippedCurrencyCode.isEmpty() && IsSameCode(equippedCurrencyCode, item.currencyCode);
    item.SetSelected(isEquipped);
    item.ShowActions(package.owned, isEquipped);
    if (!package.owned) {
        item.ShowPrice(package.cost, package.purchased);
    }
    return item;
}

AvatarItemSample AvatarItemSample::SetupOwned(const OwnedAvatarDto& ownedAvatar, const QString& equippedCurrencyCode,
                                              AvatarUrlResolve resolve) {
    AvatarItemSample item;
    item.currencyCode = ownedAvatar.code;
    item.name = ownedAvatar.name;
    item.imageUrl = resolve(item.currencyCode, ownedAvatar.config);
    const bool isEquipped = !equippedCurrencyCode.isEmpty() && IsSameCode(equippedCurrencyCode, item.currencyCode);
    item.SetSelected(isEquipped);
    item.ShowActions(true, isEquipped);
    return item;
}

// An avatar that is owned and equipped shows neither button.
void AvatarItemSample::ShowActions(bool isOwned, bool isEquipped) {
    showsSelect = isOwned && !isEquipped;
    showsBuy = !isOwned;
}

// Without an amount or a currency, the price, its icon and isForSale stay as they were.
void AvatarItemSample::ShowPrice(const std::optional<ShopPackageCostDto>& cost, bool isPurchased) {
    if (!cost || !cost->amount || cost->currencyCode.isEmpty()) {
        return;
    }
    price = CurrencyFormatter::FormatAmount(*cost->amount, cost->currencyCode);
    priceIcon = IconOf(cost->currencyCode);
    // A package already purchased still gets its price, but isn't for sale.
    isForSale = !isPurchased;
}
