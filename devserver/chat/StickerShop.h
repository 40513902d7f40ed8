#pragma once

#include "devserver/Literals.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace devserver {

class DevServer;
struct Coach;
struct World;

/// A purchase as it was answered, kept so that a repeat of its `client_purchase_id` gets the same answer.
struct StickerPurchase {
    QString clientPurchaseId;
    QString code;
    QString stickerId;
    bool alreadyOwned = false;
    /// "coin" or "cash".
    QString currencyCode;
    qint64 balance = 0;

    static void Fields(auto& field, auto& self) {
        field("clientPurchaseId", self.clientPurchaseId);
        field("code", self.code);
        field("stickerId", self.stickerId);
        field("alreadyOwned", self.alreadyOwned);
        field("currencyCode", self.currencyCode);
        field("balance", self.balance);
    }
};

/// What a coach has bought of the stickers; the default ones are everyone's besides.
struct StickerCollection {
    QStringList stickerIds;
    QList<StickerPurchase> purchases;

    static void Fields(auto& field, auto& self) {
        field("stickerIds", self.stickerIds);
        field("purchases", self.purchases);
    }
};

/// A price that has moved away from the catalogue's own, with the version that a purchase must name.
struct StickerPrice {
    qint64 price = 0;
    int version = 1;

    static void Fields(auto& field, auto& self) {
        field("price", self.price);
        field("version", self.version);
    }
};

/// The sticker is the coach's: a default one, or bought.
bool OwnsSticker(World& world, const QString& coachId, const QString& stickerId);

// For a test.

/// Gives the sticker of that code a new price, and a new price version, so that a purchase that names the old one is
/// refused with "price_changed".
void ChangeStickerPrice(DevServer& server, const QString& code, qint64 price);
/// The coach owns the sticker, as after a purchase.
void GiveSticker(DevServer& server, const Coach& coach, const QString& stickerId);

} // namespace devserver
