#pragma once

#include <QList>
#include <QString>

#include <optional>

/// A special offer of the market as the funnel reports it. The market works out its type.
struct MarketOfferCard {
    QString listingId;
    /// "superstar" or "system_player_discount".
    QString offerType;
    qint64 price = 0;
    std::optional<int> discountPercent;
    /// The price before the discount.
    std::optional<qint64> originalPrice;
};

/// Follows time-limited offers from being shown to being bought: the shop's, bought with money, and the market's
/// special players, bought with cash at once or by a winning bid. A market purchase is learnt long after its card
/// was shown, from a later answer, so the listings and bids of special offers are remembered on the device, and each
/// purchase is reported once. Nothing is sent while no AnalyticsService is registered.
namespace OfferAnalytics {

/// A popup of a shop offer has opened. `contextualType` is that of the contextual offer that it carries, if any.
void PopupOpened(const QString& packageCode, const std::optional<QString>& contextualType, const QString& contextKey,
                 const QString& presentationId, bool userInitiated);

/// The market's popup of special offers has opened with offers of these types.
void MarketPopupOpened(const QStringList& offerTypes);

/// A special offer's card has come into sight. Passed over until the server's clock is known.
void CardShown(const MarketOfferCard& card, const QString& leagueId);

/// A store purchase has been verified for the first time. `source` is empty for one that came from no offer.
void IapVerified(const QString& source, const QString& offerType);

/// The special offers of a buy list just read, so that their purchases can be told apart later.
void RememberListings(const QList<MarketOfferCard>& offers);

/// One of the team's own bids, which is a special offer's when its listing was remembered as one.
void RememberOffer(const QString& offerId, const QString& listingId);

/// The team got a listing, by instant buy (no bid) or by a bid that won. Reported once, and only for a listing that
/// was remembered as a special offer.
void MarketPurchased(const QString& listingId, const QString& offerId, const QString& teamInstanceId);

} // namespace OfferAnalytics
