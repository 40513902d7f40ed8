/*
 * Opens the tier leaderboard from the header's cups and compares the coach's place with a rank
 * worked out from the server's ladder. From there it visits another coach's profile and the
 * coach's own, then changes the cups on the server and opens the board again to see fresh rows and
 * rank.
 */
#include "devserver/account/TierLadder.h"
#include "journeys/Journey.h"

namespace {

const QString Board = u"TierLeaderboardPopup/"_s;

class TierLeaderboardJourney : public Journey {
protected:
    TierLeaderboardJourney() {
        SeedClub();
        server.State().progressions[Coach().id].cups = OwnCups;
    }

    /// Below most of the ladder's coaches of the lowest tier.
    static constexpr int OwnCups = 12;

    // One more than the number of coaches ahead, among those with fewer than 150 cups. More cups
    // go first, and on equal cups the smaller id does: with 59 coaches ahead the rank is 60.
    int OwnRank(int cups = OwnCups) {
        const auto& ladder = devserver::LadderCoaches();
        return 1 + int(std::ranges::count_if(ladder, [&](const devserver::LadderCoach& coach) {
                   return coach.earned.cups < 150 &&
                          (coach.earned.cups > cups || (coach.earned.cups == cups && coach.id < Coach().id));
               }));
    }
};

TEST_F(TierLeaderboardJourney, OpensTheOwnTierFromTheCupsAndACoachsProfileFromARow) {
    LaunchToMenu();
    Tap(u"header/cups"_s);
    Await(Board + u"row0"_s);
    EXPECT_EQ(TextOf(Board + u"subtitle"_s), u"مربیان"_s);
    // The board lists 50 rows, row0 to row49, so only a rank beyond 50 shows that the sticky item
    // works without a row of its own.
    ASSERT_GT(OwnRank(), 50);
    EXPECT_EQ(TextOf(Board + u"stickyPlayerItem/rank"_s), QString::number(OwnRank()));
    EXPECT_EQ(TextOf(Board + u"stickyPlayerItem/displayName"_s), Coach().name);
    AwaitPictures();
    Screenshot(u"tier-leaderboard-journey"_s);

    ScrollToward(Board + u"row49"_s);
    EXPECT_EQ(Find(Board + u"row50"_s), nullptr);
    const QString name = TextOf(Board + u"row49/displayName"_s);
    const QString team = TextOf(Board + u"row49/teamName"_s);
    Tap(Board + u"row49"_s);
    AwaitText(u"ProfilePopup/displayName"_s, name);
    EXPECT_EQ(TextOf(u"ProfilePopup/teamName"_s), team);
    // The button to change the name belongs to the coach's own profile, as the sticky item's
    // profile shows further down.
    EXPECT_EQ(Find(u"ProfilePopup/changeName"_s), nullptr);
    AwaitPictures();
    Screenshot(u"tier-leaderboard-coach"_s);
    Tap(u"ProfilePopup/close"_s);
    AwaitGone(u"ProfilePopup"_s);

    Tap(Board + u"stickyPlayerItem"_s);
    Await(u"ProfilePopup/changeName"_s);
    EXPECT_EQ(TextOf(u"ProfilePopup/displayName"_s), Coach().name);
    EXPECT_NE(Find(Board), nullptr);
    Tap(u"ProfilePopup/close"_s);
    AwaitGone(u"ProfilePopup"_s);
    Tap(Board + u"close"_s);
    AwaitGone(Board);

    // The board keeps its template between openings: the next one shows the ladder as it stands, from its top.
    constexpr int MoreCups = 140;
    server.State().progressions[Coach().id].cups = MoreCups;
    // With equal ranks the wait below could pass on the text from the first opening. The 140 cups
    // stay under the 150 that OwnRank counts.
    ASSERT_NE(OwnRank(MoreCups), OwnRank());
    Tap(u"header/cups"_s);
    AwaitText(Board + u"stickyPlayerItem/rank"_s, QString::number(OwnRank(MoreCups)));
    const QQuickItem* rows = Find(Board + u"rows"_s);
    // The top of a list view is its originY, which needn't be 0, so the position is compared with
    // that.
    EXPECT_EQ(rows->property("contentY").toDouble(), rows->property("originY").toDouble());
    EXPECT_EQ(TextOf(Board + u"row0/rank"_s), u"1"_s);
}

} // namespace
