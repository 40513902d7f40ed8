#include "team/viewer/LiveMatchPopup.h"

#include "SampleMatch.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "team/leagues/LeaguesService.h"
#include "team/seams/IContextualOfferDetector.h"
#include "team/viewer/MatchPlaybackState.h"
#include "ui/audio/AudioManager.h"
#include "ui/rating/MatchWatchClosedEvent.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

class LiveMatchPopupTest : public ScreenTest {
protected:
    LiveMatchPopupTest() { PlayFor(u"A"_s); }

    void PlayFor(const QString& team) {
        leagues.SetTeamStatus(TeamInstanceStatus{
            .hasTeamInstance = true, .assignments = {{.teamInstanceId = team, .leagueName = u"لیگ دسته سه"_s}}});
    }

    void Open(const MatchWatchDto& match = SampleMatch(), bool isFriendly = false) {
        viewer = PopupManager::Show<LiveMatchPopup>(match, QString(), isFriendly);
        ASSERT_TRUE(viewer);
    }

    void PlayUntil(int minute) {
        for (int frame = 0; viewer->Scoreboard().minute != MatchScoreboard::FormatMinute(minute); ++frame) {
            ASSERT_LT(frame, 10'000) << "The clock never reached minute " << minute;
            Pass(16ms);
            speaker.FinishEffects();
        }
    }

    /// Stops the clock, without the tap's wait, and lets the ball arrive.
    void Pause() {
        viewer->OnPlayClicked();
        Pass(2s);
    }

    QString Text(const QString& path) const { return TextOf(path).replace(u'\n', u'|'); }

    LeaguesService& leagues = Register<LeaguesService>();
    AudioManager audio;
    QPointer<LiveMatchPopup> viewer;
};

TEST_F(LiveMatchPopupTest, PlaysAWholeMatch) {
    Open();
    EXPECT_EQ(Text(u"context"_s), u"لیگ دسته سه"_s);
    EXPECT_EQ(Text(u"currentEvent"_s), u"در انتظار سوت شروع…|۰′"_s);
    PlayUntil(7);
    Screenshot(u"viewer-play"_s);
    PlayUntil(10);
    EXPECT_EQ(Text(u"goal"_s), u"گـــل!|کاوه فر|برای شاهین البرز — دقیقه ۱۰|۱ – ۰"_s);
    Screenshot(u"viewer-goal"_s);
    PlayUntil(45);
    Screenshot(u"viewer-halftime"_s);
    Tap(u"startSecondHalf"_s);
    Screenshot(u"viewer-second-half"_s);
    PlayUntil(90);
    Screenshot(u"viewer-full-time"_s);
    Tap(u"continue"_s);
    AwaitGone(u"LiveMatchPopup"_s);
}

} // namespace
