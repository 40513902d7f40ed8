/*
 * Gives a test a team in a league, the market service and its offers state, on top of whichever
 * base fixture is passed in. Read() asks for a buy list and answers the request on the spot with
 * JSON snippets joined by BuyList(), which fills the offers. Badge events and the state's change
 * signals go into one list, happened, so their order relative to each other can be checked.
 */
#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/http/ServerClock.h"
#include "market/offers/MarketOffersState.h"
#include "market/service/TransferMarketService.h"
#include "platform/time/Clock.h"
#include "team/leagues/LeaguesService.h"
#include "ui/badges/NotificationBadgeEvent.h"

// Listings of a buy list read at the test clock's start, 2026-03-01 12:00.

/// A superstar of a campaign, for an hour.
inline const QString Superstar =
    uR"({"listing_id":"s","currency":"CASH","price":900,"expires_at":"2026-03-01T13:00:00Z","is_superstar":true,)"
    R"("superstar_campaign_id":"c"})"_s;
/// A system player at 30 % off, for ten minutes.
inline const QString Discount =
    uR"({"listing_id":"d","currency":"CASH","price":700,"expires_at":"2026-03-01T12:10:00Z","is_discounted":true,)"
    R"("is_system":true,"discount_percent":30,"display_price":1000})"_s;
// Has no end and no offer flag, so the offers state leaves it out: Plain, Discount and Superstar
// together yield two offers.
inline const QString Plain = uR"({"listing_id":"p","currency":"CASH","price":500})"_s;

inline QString BuyList(const QStringList& listings) {
    return u"{\"slots\":[%1]}"_s.arg(listings.join(u','));
}

/// The coach's team "T" in the league "L", with the market and its special offers.
template <class Fixture>
class MarketOffersFixture : public Fixture {
protected:
    MarketOffersFixture() {
        leagues.SetTeamStatus(TeamInstanceStatus{
            .hasTeamInstance = true, .assignments = {{.teamInstanceId = u"T"_s, .leagueInstanceId = u"L"_s}}});
        badges.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) {
            this->happened.append(u"%1 %2"_s.arg(event.BadgeId, event.Show ? u"on"_s : u"off"_s));
        });
        QObject::connect(&offers, &MarketOffersState::changed, [this] { this->happened.append(u"changed"_s); });
    }

    // Whether an offer has run out is judged by the server's clock, so it has to agree with the
    // test clock before the listings' fixed end times mean anything.
    static void SyncClock() { ServerClock::Sync(Clock::UtcNow()); }

    void Read(const QStringList& listings, const QString& team = u"T"_s) {
        market.GetBuyList(team, {}, {});
        this->http.Answer(BuyList(listings));
    }

    QStringList CurrentIds() const {
        QStringList ids;
        for (const BuyListSlotDto& slot : offers.Current()) {
            ids.append(slot.listingId);
        }
        return ids;
    }

    // Members initialise in the order they are declared: the leagues are registered before the
    // market, the market before the offers state, and these three before the constructor's body
    // uses them.
    LeaguesService& leagues = Fixture::template Register<LeaguesService>();
    TransferMarketService& market = Fixture::template Register<TransferMarketService>();
    MarketOffersState& offers = Fixture::template Register<MarketOffersState>();
    EventSubscription badges;
};
