#pragma once

#include "devserver/world/Wallet.h"

#include <QDateTime>
#include <QList>

#include <chrono>

namespace devserver {

/// Something that the shop sells: paid in the store when it names the store's product, else in the game's money.
struct Pack {
    QString code;
    QString name;
    QString description;
    QString type;
    /// The store's product; empty for a pack paid in the game's money.
    QString productId;
    /// In the game's money, for a pack that the store doesn't sell.
    Price cost{0};
    /// In toman, for a pack that the store sells; 0 for none.
    qint64 price = 0;
    qint64 originalPrice = 0;
    int discountPercent = 0;
    Wallet grants;
    /// The currency code of the avatar that the pack grants, if any.
    QString avatar;
    QString badge;
    int sortOrder = 0;
    bool isOneTime = false;

    bool IsSoldInStore() const { return !productId.isEmpty(); }
};

/// A pack of the store on sale for a while. Its windows follow one another, so that one is always open; a coach may buy
/// it once in each.
struct LimitedOffer {
    Pack pack;
    QString packageId;
    std::chrono::hours window;

    /// The window that holds this moment.
    QDateTime StartOfWindow(const QDateTime& now) const;
};

/// The list of the shop page.
const QList<Pack>& ShopPacks();
const QList<Pack>& AvatarPacks();
const QList<LimitedOffer>& LimitedOffers();

/// Null when no pack has the code.
const Pack* FindPack(const QList<Pack>& packs, const QString& code);
const LimitedOffer* FindOffer(const QString& code);

} // namespace devserver
