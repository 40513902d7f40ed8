#pragma once

#include "devserver/market/Trading.h"

#include <QJsonObject>

namespace devserver {

/// What the coach sees of one of his bids, or of an offer that he took.
struct BidView {
    QString offerId;
    QString listingId;
    QString playerName;
    Price amount;
    QString status = u"pending"_s;
    QDateTime resolveAt;
    bool isSystem = false;
    /// Pending, and not in an auction, which answers only at its end.
    bool canAnswer = false;
};

/// A pending bid.
BidView ViewOf(const Listing& listing, const Bid& bid);
/// A bid as it was answered.
BidView ViewOf(const MarketUpdate& answer);

QJsonObject BuyListDocument(const Trader& trader);
QJsonObject PlayerInstanceDocument(const Team& team, const Footballer& footballer);
QJsonObject OfferDocument(const BidView& bid);
/// The answer to a bid that is settled at the coach's request.
QJsonObject ResolvedDocument(const BidView& bid, const QJsonValue& playerInstance, const Wallet& wallet);
QJsonObject SaleDocument(const Team& team, const Sale& sale, const QDateTime& now);
QJsonObject UpdateDocument(const MarketUpdate& update);

} // namespace devserver
