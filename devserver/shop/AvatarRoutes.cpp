/*
 * Shows the avatar shop, sells packs for the game's money and changes the avatar that a coach
 * wears. What a coach owns and wears is kept in their Shopper record as avatar codes, while names,
 * prices and pictures come from the catalogue. Purchase looks packs up by pack code, Equip goes by
 * avatar code.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/shop/Avatars.h"
#include "devserver/shop/ShopDocuments.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

QJsonObject AvatarShop(const Call& call) {
    const Coach& coach = call.Caller();
    const Shopper& shopper = call.world.shoppers[coach.id];
    // The default avatar belongs to everyone without being recorded in shopper.avatars, so it is
    // put in first by hand. The others follow in catalogue order, not in the order of purchase.
    QJsonArray owned{AvatarDocument(DefaultAvatar(coach.id))};
    for (const Pack& pack : AvatarPacks()) {
        if (shopper.avatars.contains(pack.avatar)) {
            owned.append(AvatarDocument(AvatarOf(pack)));
        }
    }
    return {
        {"packages",
         ArrayOf(AvatarPacks(),
                 [&](const Pack& pack) { return PackDocument(pack, shopper.avatars.contains(pack.avatar)); })},
        {"owned_avatars", owned},
        {"equipped_avatar", AvatarDocument(EquippedAvatar(call.world, coach))},
    };
}

/// Sells an avatar, or a pack of the shop page that is paid in the game's money.
QJsonValue Purchase(const Call& call) {
    const QString code = call.Argument("code");
    // The avatar pointer also decides what happens further down: when it is set, the avatar is
    // recorded as owned; when it is null, a pack of the shop page was bought and is counted.
    const Pack* avatar = FindPack(AvatarPacks(), code);
    const Pack* pack = avatar ? avatar : FindPack(ShopPacks(), code);
    // A pack sold in the store exists, but is refused here as if it didn't, because it has no
    // price in the game's money.
    if (!pack || pack->IsSoldInStore()) {
        throw Refusal{404, u"shop_package_not_found"_s};
    }
    Shopper& shopper = call.world.shoppers[call.Caller().id];
    QStringList& avatars = shopper.avatars;
    if (avatar && avatars.contains(avatar->avatar)) {
        throw Refusal{409, u"avatar_already_owned"_s};
    }
    Wallet& wallet = call.CallersWallet();
    // The charge comes before anything is handed over, so a charge that throws leaves the coach
    // with neither grants nor avatar.
    wallet.Charge(pack->cost);
    wallet.Add(pack->grants);
    if (avatar) {
        avatars.append(avatar->avatar);
    } else {
        ++shopper.packsPaidInGame[code];
    }
    return QJsonObject{{"shop", AvatarShop(call)}, {"profile", ProfileDocument(call)}};
}

QJsonValue Equip(const Call& call) {
    // The catalogue's avatar codes are in capitals, so a code sent as avatar_lion still matches
    // AVATAR_LION.
    const QString code = call.Text("currency_code").toUpper();
    Shopper& shopper = call.world.shoppers[call.Caller().id];
    // The default is stored as an empty code, which EquippedAvatar turns back into the coach's
    // default avatar.
    if (code == DefaultAvatarCode) {
        shopper.equippedAvatar.clear();
    } else if (shopper.avatars.contains(code)) {
        shopper.equippedAvatar = code;
    } else if (std::ranges::find(AvatarPacks(), code, &Pack::avatar) != AvatarPacks().end()) {
        throw Refusal{409, u"avatar_not_owned"_s};
    } else {
        throw Refusal{404, u"avatar_not_found"_s};
    }
    return QJsonObject{{"profile", ProfileDocument(call)}};
}

} // namespace

void AddShopAvatarRoutes(Router& router) {
    router.Add(u"GET /api/v1/player/shop/avatars"_s, AvatarShop);
    router.Add(u"POST /api/v1/player/shop/avatars/{code}/purchase"_s, Purchase);
    router.Add(u"PUT /api/v1/player/avatar"_s, Equip);
}

} // namespace devserver
