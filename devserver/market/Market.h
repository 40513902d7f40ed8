#pragma once

#include "devserver/Literals.h"
#include "devserver/world/Footballer.h"
#include "devserver/world/Wallet.h"

#include <QDateTime>
#include <QList>

namespace devserver {

/// A footballer on the coach's buy list, offered by another club of the league or by the game itself.
struct Listing {
    QString id;
    Footballer footballer;
    /// Of the shirt in his portrait.
    int kit = 0;
    bool isSystem = false;
    bool isStar = false;
    /// Auctioned: the highest bid at the end of the listing wins.
    bool isSuperstar = false;
    QString campaignId;
    int starTier = 1;
    Currency currency = Currency::Cash;
    qint64 price = 0;
    qint64 formulaPrice = 0;
    /// 0 when the lowest bid follows from the formula price.
    qint64 minOffer = 0;
    /// The price before the discount; 0 for a listing that has none.
    qint64 displayPrice = 0;
    int discountPercent = 0;
    /// Else it is sold by instant buy only.
    bool takesOffers = false;
    /// Invalid for a listing that stays until somebody buys it.
    QDateTime expiresAt;
    /// The best bid of the other clubs.
    qint64 rivalBid = 0;
    /// When the coach's bids are answered; invalid while none is open.
    QDateTime resolveAt;

    bool IsDiscounted() const { return discountPercent > 0; }
    bool IsOpen(const QDateTime& now) const { return !expiresAt.isValid() || now < expiresAt; }
    Price PriceOf(qint64 amount) const { return {amount, currency}; }

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("footballer", self.footballer);
        field("kit", self.kit);
        field("isSystem", self.isSystem);
        field("isStar", self.isStar);
        field("isSuperstar", self.isSuperstar);
        field("campaignId", self.campaignId);
        field("starTier", self.starTier);
        field("currency", self.currency);
        field("price", self.price);
        field("formulaPrice", self.formulaPrice);
        field("minOffer", self.minOffer);
        field("displayPrice", self.displayPrice);
        field("discountPercent", self.discountPercent);
        field("takesOffers", self.takesOffers);
        field("expiresAt", self.expiresAt);
        field("rivalBid", self.rivalBid);
        field("resolveAt", self.resolveAt);
    }
};

/// One of the coach's bids. Its amount is out of the wallet until the bid is answered.
struct Bid {
    QString id;
    QString listingId;
    qint64 amount = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("listingId", self.listingId);
        field("amount", self.amount);
    }
};

/// A bid of another club on one of the coach's listings. It is drawn with the listing and seen from its arrival.
struct RivalOffer {
    QString id;
    qint64 amount = 0;
    QDateTime arrivesAt;
    /// Unless the coach takes it before, it lapses then.
    QDateTime lapsesAt;

    bool IsOpen(const QDateTime& now) const { return arrivesAt <= now && now < lapsesAt; }

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("amount", self.amount);
        field("arrivesAt", self.arrivesAt);
        field("lapsesAt", self.lapsesAt);
    }
};

/// One of the coach's footballers on sale. He stays in the squad until he is sold.
struct Sale {
    QString id;
    QString footballerId;
    qint64 ask = 0;
    qint64 formulaPrice = 0;
    QDateTime expiresAt;
    /// In the order of their arrival.
    QList<RivalOffer> offers;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("footballerId", self.footballerId);
        field("ask", self.ask);
        field("formulaPrice", self.formulaPrice);
        field("expiresAt", self.expiresAt);
        field("offers", self.offers);
    }
};

/// What happened in the market without the coach: a sale, a bid answered, a listing that ended.
struct MarketUpdate {
    QString kind;
    QString listingId;
    QString offerId;
    QString footballerId;
    QString playerName;
    Currency currency = Currency::Cash;
    qint64 amount = 0;
    qint64 fee = 0;
    /// What it paid into the wallet, and why.
    qint64 credit = 0;
    QString reason;
    QDateTime occurredAt;

    bool IsAboutAnOffer() const { return kind.startsWith(u"offer_"); }

    static void Fields(auto& field, auto& self) {
        field("kind", self.kind);
        field("listingId", self.listingId);
        field("offerId", self.offerId);
        field("footballerId", self.footballerId);
        field("playerName", self.playerName);
        field("currency", self.currency);
        field("amount", self.amount);
        field("fee", self.fee);
        field("credit", self.credit);
        field("reason", self.reason);
        field("occurredAt", self.occurredAt);
    }
};

/// One team's transfer market, opened with its season.
struct Market {
    QList<Listing> buyList;
    QDateTime refreshAt;
    /// Since the list was last renewed on the clock.
    int paidRefreshes = 0;
    QList<Bid> bids;
    QList<Sale> sales;
    /// Until the coach acknowledges them, oldest first.
    QList<MarketUpdate> updates;
    /// Numbers the ids of everything that the market makes.
    int serial = 0;

    QString NextId(QStringView kind) { return u"%1-%2"_s.arg(kind).arg(++serial); }

    static void Fields(auto& field, auto& self) {
        field("buyList", self.buyList);
        field("refreshAt", self.refreshAt);
        field("paidRefreshes", self.paidRefreshes);
        field("bids", self.bids);
        field("sales", self.sales);
        field("updates", self.updates);
        field("serial", self.serial);
    }
};

} // namespace devserver
