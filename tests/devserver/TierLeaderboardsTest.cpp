/*
 * Checks the tier leaderboards of a development server as a coach sees them: paging, order, the
 * coach's own pinned row and the list of tiers. The fixture signs in a new coach and keeps the
 * player id from the profile, which serves both to recognise the own row and to change the coach's
 * cups in the server's state.
 */
#include "ApiClient.h"
#include "devserver/world/World.h"

using namespace devserver;

namespace {

const QString OwnTier = u"/api/v1/player/tier-leaderboard"_s;

class TierLeaderboardsTest : public testing::Test {
protected:
    TierLeaderboardsTest() {
        client.SignIn();
        coachId = client.Get(u"/api/v1/player/profile"_s)["player"]["id"].toString();
    }

    DevServer server{{.freezeClock = true}};
    ApiClient client{server.Url()};
    QString coachId;
};

TEST_F(TierLeaderboardsTest, ANewCoachFindsHimselfPinnedBelowTheFirstPageOfTheCrowdedLowestTier) {
    const Answer first = client.Get(OwnTier + u"?limit=50&offset=0"_s);
    EXPECT_EQ(first["tier"]["rank"], 1);
    EXPECT_EQ(first["total_players"], 65);
    const QJsonArray entries = first["entries"].toArray();
    ASSERT_EQ(entries.size(), 50);
    for (qsizetype row = 1; row < entries.size(); ++row) {
        EXPECT_GE(entries[row - 1]["cups"].toInt(), entries[row]["cups"].toInt());
        // Ranks run on without gaps or shared places, even between rows with equal cups: row 1 has
        // rank 2, row 49 has rank 50.
        EXPECT_EQ(entries[row]["rank"], row + 1);
    }
    EXPECT_EQ(first["my_entry"]["player_id"], coachId);
    EXPECT_EQ(first["my_entry"]["is_current_player"], true);
    EXPECT_GT(first["my_rank"].toInt(), 50) << "Without a cup, he comes below the first page.";
    EXPECT_EQ(first["my_entry"]["rank"], first["my_rank"]);

    const Answer last = client.Get(OwnTier + u"?limit=50&offset=60"_s);
    // With 65 players, an offset of 60 leaves 5 rows; a page past the end is cut short and not
    // refused.
    EXPECT_EQ(last["entries"].toArray().size(), 5);
    EXPECT_EQ(client.Get(
                  u"/api/v1/player/profiles/%1/profile-page"_s.arg(entries[0]["player_id"].toString()))["display_name"],
              entries[0]["display_name"]);
}

TEST_F(TierLeaderboardsTest, AnotherTierHasNoOwnRowAndTheTiersAreFour) {
    const Answer gold = client.Get(u"/api/v1/player/tier-leaderboards/3?limit=5&offset=0"_s);
    EXPECT_EQ(gold["tier"]["name"], u"طلایی"_s);
    EXPECT_EQ(gold["entries"].toArray().size(), 5);
    // The own row is null on a tier that the coach does not belong to.
    EXPECT_TRUE(gold["my_entry"].isNull());
    EXPECT_EQ(client.Get(u"/api/v1/player/tier-leaderboards/5"_s).Code(), u"cup_tier_not_found"_s);

    // Written straight into the server's state. The tier follows from the cups at the next
    // request, with no match played: 460 is enough for the fourth and highest.
    server.State().progressions[coachId].cups = 460;
    EXPECT_EQ(client.Get(OwnTier)["tier"]["rank"], 4);
    EXPECT_EQ(client.Get(OwnTier)["my_entry"]["cups"], 460);
    const QJsonArray tiers = client.Get(u"/api/v1/player/cup-tiers"_s).json.toArray();
    ASSERT_EQ(tiers.size(), 4);
    // The highest tier has no upper limit, which is told by null and not by a large number.
    EXPECT_TRUE(tiers[3]["max_cups"].isNull());
}

} // namespace
