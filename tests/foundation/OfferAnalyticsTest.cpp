/*
 * Checks which offer events reach analytics and what is remembered between them. Popups and cards
 * are reported as they show, while a market purchase is reported only if its listing or bid was
 * stored earlier with an offer type. That stored state also lists completed purchases, so the same
 * one seen twice counts once. Cards and market purchases depend on the server's clock, so the
 * tests sync it before expecting their events.
 */
#include "foundation/analytics/OfferAnalytics.h"

#include "foundation/http/ServerClock.h"
#include "platform/time/Clock.h"
#include "support/PlatformTest.h"
#include "support/RecordedAnalytics.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const MarketOfferCard Superstar{.listingId = u"s"_s, .offerType = u"superstar"_s, .price = 900};
// The price matches the discount: 1000 less 30 percent is 700.
const MarketOfferCard Discount{.listingId = u"d"_s,
                               .offerType = u"system_player_discount"_s,
                               .price = 700,
                               .discountPercent = 30,
                               .originalPrice = 1000};

class OfferAnalyticsTest : public PlatformTest {
protected:
    static QString Stored() { return Preferences::Instance()->GetString(u"OfferAnalyticsData"_s); }

    RecordedAnalytics analytics;
};

TEST_F(OfferAnalyticsTest, AShopPopupIsReportedOnlyWhenItWasPresentedAndByItsKnownType) {
    // With neither the flag nor a "presented" state, nothing is sent. Either one is enough: the
    // flag reports p2 as a limited offer, and the state reports p3 and p4 although their flag is
    // false.
    OfferAnalytics::PopupOpened(u"p1"_s, std::nullopt, {}, {}, false);
    OfferAnalytics::PopupOpened(u"p2"_s, std::nullopt, {}, {}, true);
    OfferAnalytics::PopupOpened(u"p3"_s, u"energy_shortfall"_s, u"energy_shortfall:T"_s, u"presented"_s, false);
    // A type that isn't known is reported as "other", while its context is passed on unchanged.
    OfferAnalytics::PopupOpened(u"p4"_s, u"invented_kind"_s, u"k"_s, u"presented"_s, false);
    EXPECT_THAT(analytics.All(),
                ElementsAre(u"offer_popup_open offer_type=limited_offer, package_code=p2"_s,
                            u"design_event event_id=offer:shown:limited_offer"_s,
                            u"offer_popup_open offer_type=energy_shortfall, offer_context=energy_shortfall:T, "
                            u"package_code=p3"_s,
                            u"design_event event_id=offer:shown:energy_shortfall"_s,
                            u"offer_popup_open offer_type=other, offer_context=k, package_code=p4"_s,
                            u"design_event event_id=offer:shown:other"_s));
}

TEST_F(OfferAnalyticsTest, TheMarketsPopupNamesEachTypeOnceInOrder) {
    // The duplicate is dropped and the names are sorted, so "superstar" comes first. The empty
    // list below sends no event.
    OfferAnalytics::MarketPopupOpened({u"system_player_discount"_s, u"superstar"_s, u"superstar"_s});
    OfferAnalytics::MarketPopupOpened({});
    EXPECT_THAT(analytics.All(), ElementsAre(u"market_player_offers offer_types=superstar,system_player_discount"_s));
}

TEST_F(OfferAnalyticsTest, ACardIsReportedEveryTimeItShowsOnceTheServersClockIsKnown) {
    // This card is dropped rather than held back: syncing the clock afterwards does not send it.
    OfferAnalytics::CardShown(Discount, u"league"_s);
    EXPECT_THAT(analytics.All(), IsEmpty());

    ServerClock::Sync(Clock::UtcNow());
    OfferAnalytics::CardShown(Discount, u"league"_s);
    // Fields this card doesn't set, such as the league and the discount, are left out of the event
    // instead of being sent empty.
    OfferAnalytics::CardShown(Superstar, {});
    OfferAnalytics::CardShown(Superstar, {});
    EXPECT_THAT(analytics.All(),
                ElementsAre(u"offer_card_shown offer_type=system_player_discount, listing_id=d, league_id=league, "
                            u"discount_percent=30, price=700, original_price=1000"_s,
                            u"design_event event_id=offer:shown:system_player_discount"_s,
                            u"offer_card_shown offer_type=superstar, listing_id=s, price=900"_s,
                            u"design_event event_id=offer:shown:superstar"_s,
                            u"offer_card_shown offer_type=superstar, listing_id=s, price=900"_s,
                            u"design_event event_id=offer:shown:superstar"_s));
}

TEST_F(OfferAnalyticsTest, AStorePurchaseCountsOnlyWhenItCameFromAnOffer) {
    // Without an offer source nothing is sent, even though a type is given. With a source but no
    // type, as in the last call, the event says "other".
    OfferAnalytics::IapVerified({}, u"energy_shortfall"_s);
    OfferAnalytics::IapVerified(u"contextual"_s, u"energy_shortfall"_s);
    OfferAnalytics::IapVerified(u"limited"_s, {});
    EXPECT_THAT(analytics.All(), ElementsAre(u"design_event event_id=offer:purchase:energy_shortfall"_s,
                                             u"design_event event_id=offer:purchase:other"_s));
}

TEST_F(OfferAnalyticsTest, AMarketPurchaseIsReportedOnceAndOnlyForARememberedOffer) {
    OfferAnalytics::RememberListings({Superstar});
    OfferAnalytics::MarketPurchased(u"s"_s, {}, u"T"_s);
    EXPECT_TRUE(Stored().isEmpty()) << "Nothing is remembered before the server's clock is known.";

    ServerClock::Sync(Clock::UtcNow());
    // The last card has no listing id, so there is nothing to store it under.
    OfferAnalytics::RememberListings({Superstar, Discount, {.offerType = u"superstar"_s}});
    // The bid takes its type from listing d, which must therefore be remembered first. The stray
    // bid below names an unknown listing and is not stored.
    OfferAnalytics::RememberOffer(u"bid"_s, u"d"_s);
    OfferAnalytics::RememberOffer(u"stray"_s, u"unknown listing"_s);
    // The same bid won, seen in the team's bids and again in the feed.
    OfferAnalytics::MarketPurchased(u"d"_s, u"bid"_s, u"T"_s);
    // The key "T:offer:bid" is already among the completed ones, so this call sends nothing.
    OfferAnalytics::MarketPurchased(u"d"_s, u"bid"_s, u"T"_s);
    // A bid that wasn't remembered falls back to its listing; an instant buy is keyed by the listing.
    OfferAnalytics::MarketPurchased(u"s"_s, u"other bid"_s, {});
    // Reported although listing s was just bought through a bid, because "T:listing:s" is a
    // different key. The repeat below is dropped.
    OfferAnalytics::MarketPurchased(u"s"_s, {}, u"T"_s);
    OfferAnalytics::MarketPurchased(u"s"_s, {}, u"T"_s);
    // Without a remembered type the purchase is neither reported nor added to the completed ones.
    OfferAnalytics::MarketPurchased(u"never shown"_s, {}, u"T"_s);
    OfferAnalytics::MarketPurchased({}, {}, u"T"_s);

    EXPECT_THAT(analytics.All(), ElementsAre(u"design_event event_id=offer:purchase:system_player_discount"_s,
                                             u"design_event event_id=offer:purchase:superstar"_s,
                                             u"design_event event_id=offer:purchase:superstar"_s));
    // An empty team is written as "unknown" in the completed key. The leftover listing and bid
    // types stay stored after their purchases.
    EXPECT_EQ(Stored(), uR"({"completed":["T:offer:bid","unknown:offer:other bid","T:listing:s"],)"
                        R"("listingTypes":{"d":"system_player_discount","s":"superstar"},)"
                        R"("offerTypes":{"bid":"system_player_discount"}})"_s);
}

TEST_F(OfferAnalyticsTest, AStoredStateWithoutItsContainersIsFilledIn) {
    ServerClock::Sync(Clock::UtcNow());
    // Only the listing types are present. Remembering the bid needs the missing offer types, and
    // the purchase needs the missing completed list.
    Preferences::Instance()->SetString(u"OfferAnalyticsData"_s, uR"({"listingTypes":{"s":"superstar"}})"_s);
    OfferAnalytics::RememberOffer(u"bid"_s, u"s"_s);
    OfferAnalytics::MarketPurchased(u"s"_s, u"bid"_s, u"T"_s);
    EXPECT_THAT(analytics.All(), ElementsAre(u"design_event event_id=offer:purchase:superstar"_s));
    EXPECT_EQ(Stored(), uR"({"completed":["T:offer:bid"],"listingTypes":{"s":"superstar"},)"
                        R"("offerTypes":{"bid":"superstar"}})"_s);
}

} // namespace
