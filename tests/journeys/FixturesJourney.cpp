#include "foundation/store/Keys.h"
#include "journeys/HubJourney.h"

using testing::IsEmpty;

namespace {

class FixturesJourney : public HubJourney {
protected:
    /// Two rounds have been played, and the third is live.
    FixturesJourney() {
        DataManager::Set<RateAppRated>(true);
        Pass(2min + 10min + 5s);
    }
};

TEST_F(FixturesJourney, TheRewardsThatWereDueComeAsTheMenuOpensAndAMatchWatchedFromTheCalendarBringsNoMore) {
    // The matches played meanwhile pay as the menu opens.
    Launch();
    AwaitText(u"MatchRewardsPopup/matchCount"_s, u"2"_s);
    Screenshot(u"rewards"_s);
    const qint64 earned = TextOf(u"MatchRewardsPopup/coins"_s).toLongLong();
    EXPECT_GT(earned, 0);
    Tap(u"MatchRewardsPopup/confirm"_s);
    ExpectCoins(100 + earned);
    PutAside({{u"MarketOffersPopup"_s, u"close"_s}, {u"LimitedOfferPopup"_s, u"close"_s}});

    Tap(u"leagueCalendar"_s);
    AwaitText(u"myMatches/match2/result"_s, u"زنده"_s);
    EXPECT_TRUE(TextOf(u"myMatches/match0"_s).contains(Club().name));
    Screenshot(u"fixtures"_s);

    Tap(u"MatchListPopup/tab1"_s);
    const devserver::Report& report = *Season().fixtures.first().report;
    AwaitText(u"leagueMatches/match0/result"_s, u"%1 - %2"_s.arg(report.awayGoals).arg(report.homeGoals));
    Screenshot(u"calendar"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/match-rewards/claim"_s), 1);

    // Nothing more is due as the viewer closes.
    Tap(u"leagueMatches/match0"_s);
    Tap(u"LiveMatchPopup/close"_s);
    Await(u"the claim"_s, [this] { return server.Count(u"POST"_s, u"/match-rewards/claim"_s) == 2; });
    EXPECT_FALSE(Find(u"MatchRewardsPopup"_s));
    ExpectCoins(100 + earned);

    // The closed viewer has made the home page drop the fixtures.
    Tap(u"MatchListPopup/close"_s);
    Tap(u"leagueCalendar"_s);
    Await(u"myMatches/match0"_s);
    EXPECT_EQ(server.Count(u"GET"_s, u"/my-matches"_s), 2);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
