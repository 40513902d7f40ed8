/*
 * Drives the league table popup and the season result popup through taps and checks what the
 * player reads. The table needs no request, since its rows are handed to Show; confirming a season
 * goes through a faked HTTP answer. Events noted in the fixture show when the rest of the program
 * learns that the league is over.
 */
#include "support/ScreenTest.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "team/standings/LeagueLeaderboardPopup.h"
#include "team/standings/LeagueResultPopup.h"

#include <QQuickItem>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StandingsScreensTest : public ScreenTest {
protected:
    StandingsScreensTest() { Register<LeaguesService>(); }
};

TEST_F(StandingsScreensTest, ARowOpensItsOwnDetailsWithASignedGoalDifference) {
    PopupManager::Show<LeagueLeaderboardPopup>(
        u"League"_s, QList<LeaderboardItemDto>{
                         {.position = 1, .teamName = u"A"_s, .points = 9, .playedMatches = 3, .goalDifference = 5},
                         {.position = 2, .isPlayerTeam = true},
                         {.position = 3, .goalDifference = -2},
                     });
    AwaitText(u"standing0"_s, u"1\nA\n3\n9"_s);
    EXPECT_TRUE(Await(u"standing1"_s).property("selected").toBool());

    QStringList differences;
    for (int row = 0; row < 3; ++row) {
        Tap(u"standing%1"_s.arg(row));
        // One detail popup is read and closed per row, so a figure left over from the previous row
        // would show up here. The second row sets no goal difference and reads "0" without a sign.
        differences.append(TextOf(u"goalDifference/figure"_s));
        Tap(u"LeaderboardDetailPopup/close"_s);
    }
    EXPECT_THAT(differences, ElementsAre(u"+5"_s, u"0"_s, u"-2"_s));
}

TEST_F(StandingsScreensTest, OnlyTheFirstGoalIsJudged) {
    const std::pair<QList<LeagueGoalResultDto>, QString> cases[] = {
        {{}, {}},
        {{{}, {.isAchieved = true}}, u"goalCross"_s},
        {{{.isAchieved = true}, {}}, u"goalTick"_s},
    };
    // With no goals neither mark may appear. In the second case the later goal is achieved, yet
    // the cross must show. Closing the popups first keeps the marks of the previous case from
    // being found.
    for (const auto& [goals, mark] : cases) {
        popups->CloseAllPopups();
        PopupManager::Show<LeagueResultPopup>(LeagueResultDto{.goals = goals});
        for (const QString& name : {u"goalTick"_s, u"goalCross"_s}) {
            EXPECT_EQ(Find(name) != nullptr, name == mark);
        }
    }
    Screenshot(u"season-result-goal-met"_s);
}

TEST_F(StandingsScreensTest, TheSeasonEndsWhenTheClosingMessageIsConfirmed) {
    NoteEvent<LeagueFinishedEvent>(u"finished"_s);
    PopupManager::Show<LeagueResultPopup>(LeagueResultDto{.teamInstanceId = u"t"_s});
    Tap(u"finish"_s);
    Tap(u"finish"_s);
    ASSERT_EQ(http.Unanswered(), 1) << "A second tap sends nothing while the first is under way.";
    // A failed confirmation shows an alert and leaves the result open, so the same button can be
    // tapped again.
    http.Answer(u"<html>"_s, 500);
    AwaitText(u"AlertPopup"_s, u"خطا در تایید نتیجه فصل"_s);
    Tap(u"okay"_s);

    // Nothing keeps the player from closing the result while the request is under way.
    Tap(u"finish"_s);
    Tap(u"close"_s);
    ProcessEvents();
    http.Answer(u"{}"_s);
    AwaitText(u"AlertPopup"_s, u"این لیگ تموم شد."_s);
    EXPECT_THAT(speaker.played, Contains(u"leaguefinish"_s));
    // The closing message is already up and its sound played, but the event waits for the tap on
    // okay.
    EXPECT_THAT(happened, IsEmpty());

    Tap(u"okay"_s);
    EXPECT_THAT(happened, ElementsAre(u"finished"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

} // namespace
