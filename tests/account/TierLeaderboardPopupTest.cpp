/*
 * Drives the tier leaderboard from request to screen against canned server answers. Each test asks
 * the controller for the board, checks the request and feeds JSON to `http`. It then reads the
 * popup's items by path, such as "TierLeaderboardPopup/row1/cups". The expected values depend on
 * the sample leaderboard, so a changed entry there changes the numbers in several tests.
 */
#include "account/leaderboards/TierLeaderboardPopup.h"

#include "account/leaderboards/LeaderboardService.h"
#include "account/leaderboards/TierLeaderboardController.h"
#include "account/profile/PlayerService.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

// Ends in a slash so that an item's name can follow directly; on its own it finds the board
// itself.
const QString Board = u"TierLeaderboardPopup/"_s;
const QString MyTier = u"GET /api/v1/player/tier-leaderboard?limit=50&offset=0"_s;

// One entry whose numbers all derive from its rank: rank 2 gives 398 cups and level 12. `extra`
// follows the fixed members, so a "team_name" in it repeats a key, and the later value has to win
// for the tests of players without a team to hold.
QString Entry(int rank, const QString& id, const QString& extra = {}) {
    return uR"({"rank":%1,"player_id":"%2","display_name":"مربی %1","cups":%3,"level":%4,
                "team_name":"سرو شیراز","team_logo_url":"/crests/%1.png"%5})"_s.arg(rank)
        .arg(id)
        .arg(400 - rank)
        .arg(10 + rank)
        .arg(extra);
}

/// Ranks 0 to 4 and a player without a team, the signed-in player "p3" among them, and pinned as well.
const QString Leaderboard =
    uR"({
    "tier":{"rank":2,"name":"نقره‌ای","section_name":"مربیان","description":"<b>ردهٔ</b> دوم","logo_url":"/badges/1.png"},
    "total_players":80,"my_rank":3,"limit":50,"offset":0,
    "my_entry":)"_s +
    Entry(3, u"p3"_s, uR"(,"is_current_player":true)"_s) + uR"(,
    "entries":[)"_s +
    Entry(1, u"a/b"_s) + u","_s + Entry(2, u"p2"_s) + u","_s + Entry(3, u"p3"_s, uR"(,"is_current_player":true)"_s) +
    u","_s + Entry(4, u"p4"_s) + u",null,"_s + Entry(0, QString(), uR"(,"team_name":null)"_s) + u","_s +
    Entry(9, u"p9"_s, uR"(,"team_name":"","equipped_avatar":{"config":{"url":null,"image_url":"/a.png"}})"_s) + u"]}"_s;

class TierLeaderboardPopupTest : public ScreenTest {
protected:
    // The members below are constructed before this body runs, so the controller already exists
    // when the player id is stored.
    TierLeaderboardPopupTest() {
        http.ignoresPictures = true;
        DataManager::Set<PlayerId>(u"p3"_s);
    }

    // The loading popup is checked between request and answer, since the board replaces it
    // afterwards. Only for answers that do open a board: the last line waits for one.
    void Open(const QString& answer = Leaderboard) {
        controller.OpenMyTierLeaderboard();
        EXPECT_EQ(http.Last(), MyTier);
        EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال دریافت لیدربورد"_s);
        http.Answer(answer);
        Await(Board);
    }

    QString Row(int index, const QString& part) const { return TextOf(Board + u"row%1/"_s.arg(index) + part); }

    // Declared before the controller, so both services are registered when it is built and outlive
    // it.
    LeaderboardService& leaderboards = Register<LeaderboardService>();
    PlayerService& players = Register<PlayerService>();
    TierLeaderboardController controller;
};

TEST_F(TierLeaderboardPopupTest, ShowsTheTierAndItsRowsInOrderWithTheFirstThreeMedalled) {
    Open();
    EXPECT_EQ(TextOf(Board + u"subtitle"_s), u"مربیان"_s);
    EXPECT_EQ(TextOf(Board + u"description"_s), u"<b>ردهٔ</b> دوم"_s);
    EXPECT_NE(Find(Board + u"tierIcon"_s), nullptr);
    QStringList ranks;
    QList<int> medals;
    for (int row = 0; row < 6; ++row) {
        ScrollToward(Board + u"row%1"_s.arg(row));
        ranks.append(Row(row, u"rank"_s));
        medals.append(Find(Board + u"row%1"_s.arg(row))->property("medal").toInt());
    }
    // Rows keep the answer's order, with no sorting by rank, and the null entry takes up no row:
    // rank 0 is row 4 and rank 9 is row 5.
    EXPECT_EQ(ranks, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"0"_s, u"9"_s}));
    // 3 is the value of every row after the first three, rank 0 included.
    EXPECT_EQ(medals, (QList<int>{0, 1, 2, 3, 3, 3}));
    // The loop left the list at its last row.
    ScrollToward(Board + u"row1"_s);
    EXPECT_EQ(Row(1, u"cups"_s), u"398"_s);
    EXPECT_EQ(Row(1, u"level"_s), u"سطح 12"_s);
    EXPECT_EQ(Row(1, u"teamName"_s), u"سرو شیراز"_s);
    EXPECT_NE(Find(Board + u"row1/teamLogo"_s), nullptr);
    EXPECT_TRUE(Find(Board + u"row2"_s)->property("selected").toBool());
    EXPECT_FALSE(Find(Board + u"row1"_s)->property("selected").toBool());
    ScreenshotTallToo(u"tier-leaderboard"_s);
}

TEST_F(TierLeaderboardPopupTest, APlayerWithoutATeamShowsSoWithoutALogoAndWithoutAnIdOpensNothing) {
    Open();
    // Row 4 has a null team name and row 5 an empty one. Both still carry a logo address, so it is
    // the missing name that hides the logo.
    for (const int row : {4, 5}) {
        ScrollToward(Board + u"row%1"_s.arg(row));
        EXPECT_EQ(Row(row, u"teamName"_s), u"تیم ندارد"_s);
        EXPECT_EQ(Find(Board + u"row%1/teamLogo"_s.arg(row)), nullptr);
    }
    EXPECT_FALSE(Find(Board + u"row4"_s)->isEnabled());
    // The avatar's "url" is null, so the picture comes from "image_url".
    EXPECT_EQ(Find(Board + u"row5/avatar"_s)->property("url").toString(), u"/a.png"_s);
}

TEST_F(TierLeaderboardPopupTest, PinsTheOwnRowThoughItIsListedAndHidesItWithoutOne) {
    Open();
    EXPECT_EQ(TextOf(Board + u"stickyPlayerItem/rank"_s), u"3"_s);
    EXPECT_EQ(TextOf(Board + u"stickyPlayerItem/displayName"_s), u"مربی 3"_s);
    EXPECT_TRUE(Find(Board + u"stickyPlayerItem"_s)->property("selected").toBool());
    PopupManager::Instance()->CloseAllPopups();
    // A board still closing could satisfy the wait in the next `Open`.
    AwaitGone(Board);

    Open(uR"({"tier":{"name":"برنزی"},"entries":[]})"_s);
    EXPECT_EQ(Find(Board + u"stickyPlayerItem"_s), nullptr);
    EXPECT_EQ(Find(Board + u"row0"_s), nullptr);
    AwaitText(Board, u"هنوز کسی در این رده نیست"_s);
    ScreenshotTallToo(u"tier-leaderboard-empty"_s);
    PopupManager::Instance()->CloseAllPopups();
    AwaitGone(Board);

    Open(uR"({"tier":{"name":"برنزی"},"my_entry":)"_s + Entry(3, u"p3"_s) + u"}"_s);
    EXPECT_EQ(Find(Board + u"stickyPlayerItem"_s), nullptr) << "an answer without its list pins nothing";
}

TEST_F(TierLeaderboardPopupTest, ARowOpensItsPlayersPageOverTheBoardAndTheOwnRowTheOwnPage) {
    Open();
    Tap(Board + u"row0"_s);
    // The slash in the id "a/b" must be escaped, or it would split the path into another segment.
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/profiles/a%2Fb/profile-page"_s);
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال دریافت اطلاعات پروفایل"_s);
    http.Refuse(u"player_profile_not_found"_s, 404);
    // The alert has to go before the board beneath can take the next tap.
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(u"AlertPopup"_s);

    Tap(Board + u"stickyPlayerItem"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/profile-page"_s);
    http.Answer(uR"({"id":"p3","display_name":"مربی 3"})"_s);
    Await(u"ProfilePopup"_s);
    EXPECT_NE(Find(Board), nullptr);
}

TEST_F(TierLeaderboardPopupTest, ARefusalEndsInAnAlert) {
    // `Open` would wait for a board that a refusal never shows.
    controller.OpenMyTierLeaderboard();
    http.Answer(u"{}"_s, 503);
    AwaitText(u"AlertPopup"_s, u"خطا در دریافت لیدربورد"_s);
    EXPECT_EQ(Find(Board), nullptr);
}

} // namespace
