/*
 * Plays matches in the live viewer on test time and reads the score, panels, feed, sounds and
 * analytics as they change. Open shows a viewer and PlayUntil steps it frame by frame. Closing
 * saves the position through MatchPlaybackState, so the next Open of the same match resumes from
 * it, and announces the end in MatchWatchClosedEvent. The last test moves the ball on the pitch
 * view alone.
 */
#include "team/viewer/LiveMatchPopup.h"

#include "SampleMatch.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/leagues/LeaguesService.h"
#include "team/seams/IContextualOfferDetector.h"
#include "team/viewer/MatchPlaybackState.h"
#include "ui/audio/AudioManager.h"
#include "ui/rating/MatchWatchClosedEvent.h"

#include <QDeadlineTimer>
#include <QQuickItem>

using testing::ElementsAre;

namespace {

// Joins team, match and injured players into one line, such as "other M P1+P2", so a test can
// compare a whole report at once.
struct OfferDetector final : IContextualOfferDetector {
    Task<> RefreshAndPresentAsync(std::shared_ptr<TeamManagementPageDto>) override { co_return; }
    Task<> OnFriendlyResultAsync(FriendlyWatchDto) override { co_return; }
    Task<> OnLeagueInjuryAsync(QString team, QString matchId, QStringList playerIds) override {
        injuries.append(QStringList({team, matchId, playerIds.join(u'+')}).join(u' '));
        co_return;
    }

    QStringList injuries;
};

class LiveMatchPopupTest : public ScreenTest {
protected:
    LiveMatchPopupTest() {
        PlayFor(u"A"_s);
        // The unary plus turns each flag into a number, so the notes read end=0 or end=1. The
        // subscription is held by the fixture, whose members the callback uses.
        _events.On<MatchWatchClosedEvent>([this](const MatchWatchClosedEvent& event) {
            happened.append(u"%1 end=%2 won=%3"_s.arg(event.MatchId).arg(+event.WatchedToEnd).arg(+event.PlayerWon));
        });
    }

    // The one assigned team decides how a match is seen: A is the away side of the sample, H the
    // home side, and another id makes the player a spectator.
    void PlayFor(const QString& team) {
        leagues.SetTeamStatus(TeamInstanceStatus{
            .hasTeamInstance = true, .assignments = {{.teamInstanceId = team, .leagueName = u"لیگ دسته سه"_s}}});
    }

    void Open(const MatchWatchDto& match = SampleMatch(), bool isFriendly = false) {
        ProcessEvents(); // The last viewer saves its position as it goes.
        viewer = PopupManager::Show<LiveMatchPopup>(match, QString(), isFriendly);
        ASSERT_TRUE(viewer);
    }

    // Compares the text on the scoreboard, so it must be called before the minute has passed. The
    // limit of 10,000 frames, 160 s of test time, ends the loop if the clock is paused or already
    // beyond it.
    void PlayUntil(int minute) {
        for (int frame = 0; viewer->Scoreboard().minute != MatchScoreboard::FormatMinute(minute); ++frame) {
            ASSERT_LT(frame, 10'000) << "The clock never reached minute " << minute;
            Pass(16ms);
            speaker.FinishEffects();
        }
    }

    QString Text(const QString& path) const { return TextOf(path).replace(u'\n', u'|'); }
    // Empties the list as it reads it, so each call tells of the sounds since the last one.
    QString Sounds() { return std::exchange(speaker.played, {}).join(u' '); }
    bool IsHomeOnRight() const { return Find(u"home"_s)->x() > Find(u"away"_s)->x(); }

    /// Waits for a stretch in which nothing is drawn, which never comes while anything moves.
    void AwaitRest() {
        QDeadlineTimer quiet(300ms);
        const QObject watcher;
        // The watcher is declared after the timer and so destroyed first, which cuts the
        // connection before the timer its callback refers to is gone.
        QObject::connect(&Window(), &QQuickWindow::frameSwapped, &watcher, [&] { quiet.setRemainingTime(300ms); });
        Await(u"the window to rest"_s, [&] { return quiet.hasExpired(); });
    }

    // Initialised before the constructor's body runs, which already calls PlayFor and needs it.
    LeaguesService& leagues = Register<LeaguesService>();
    AudioManager audio;
    QPointer<LiveMatchPopup> viewer;

private:
    EventSubscription _events;
};

TEST_F(LiveMatchPopupTest, PlaysAWholeMatch) {
    Open();
    EXPECT_EQ(Text(u"context"_s), u"لیگ دسته سه"_s);
    EXPECT_EQ(Text(u"currentEvent"_s), u"در انتظار سوت شروع…|0′"_s);
    EXPECT_EQ(Sounds(), u"match whistle"_s);

    PlayUntil(10);
    EXPECT_EQ(Text(u"goal"_s), u"گـــل!|کاوه فر|برای شاهین البرز — دقیقه 10|1 – 0"_s);
    EXPECT_EQ(Text(u"statistics"_s), u"1|شوت|1|1|کرنر|0|0|خطا|1"_s);
    EXPECT_EQ(Sounds(), u"shortwhistle shortwhistle shortwhistle shortwhistle goal"_s);
    EXPECT_EQ(MatchPlaybackState::LoadFor(u"M"_s)->minute, 10);
    // The goal panel lasts about 2.8 s: it is still there after 2790 ms and gone after 2820 ms.
    Pass(2790ms);
    EXPECT_TRUE(Find(u"goal"_s));
    Pass(30ms);
    EXPECT_FALSE(Find(u"goal"_s));

    // A minute is more than the rest of the half takes, but play stops at the break and waits for
    // the button.
    Pass(1min);
    EXPECT_EQ(Text(u"status"_s), u"بین دو نیمه"_s);
    EXPECT_TRUE(Text(u"halftime"_s).contains(u"1 – 0|شوت 1–1 · کرنر 1–0 · خطا 0–1 · زرد 0–1 · قرمز 1–0"_s));
    EXPECT_TRUE(IsHomeOnRight());

    Tap(u"startSecondHalf"_s);
    // The sides change ends, and the score and statistics turn with them: corners of 1 and 0
    // become 0 and 1, and fouls of 0 and 1 become 1 and 0.
    EXPECT_FALSE(IsHomeOnRight());
    EXPECT_EQ(Text(u"score"_s), u"0 – 1"_s);
    EXPECT_EQ(Text(u"statistics"_s), u"1|شوت|1|0|کرنر|1|1|خطا|0"_s);
    EXPECT_EQ(Text(u"status"_s), u"نیمه دوم"_s);
    EXPECT_EQ(Text(u"activity"_s), u"شروع بازی از مرکز زمین"_s);
    Await(u"secondHalfNotice"_s);

    PlayUntil(60);
    EXPECT_EQ(Text(u"goal"_s), u"گـــل!|Leo 10|برای موج کارون — دقیقه 60|2 – 1"_s);
    PlayUntil(90);
    EXPECT_EQ(Text(u"result"_s), u"برد موج کارون!"_s);
    AwaitText(u"scorers"_s, u"کاوه فر\n10′\nموج کارون\n60′\nLeo 10\n60′"_s);
    Tap(u"continue"_s);
    EXPECT_FALSE(popups->HasOpenPopups());
    EXPECT_EQ(audio.CurrentMusicId(), u"main_menu"_s);
}

TEST_F(LiveMatchPopupTest, SkippingAtHalfTimeAndReplayingLeaveNoPanelBehind) {
    Open();
    Pass(1min);
    Tap(u"skip"_s);
    EXPECT_FALSE(Find(u"halftime"_s));
    EXPECT_EQ(Text(u"finalScore"_s), u"2 – 1"_s);

    // Replaying has to undo the full-time panel, the changed ends and the feed, and start again
    // from minute 0.
    Tap(u"replay"_s);
    EXPECT_FALSE(Find(u"halftime"_s) || Find(u"fullTime"_s));
    EXPECT_TRUE(IsHomeOnRight());
    EXPECT_EQ(Text(u"currentEvent"_s), u"در انتظار سوت شروع…|0′"_s);
    Await(u"feed/empty"_s);

    PlayUntil(3);
    // Left at minute 3 of the replay, which must not replace the earlier full viewing.
    viewer->Close();
    Open();
    EXPECT_TRUE(Find(u"fullTime"_s)) << "A match once watched to its end reopens there.";
}

TEST_F(LiveMatchPopupTest, ReopensWhereItWasLeft) {
    Open();
    Tap(u"speed"_s);
    PlayUntil(30);
    viewer->Close();
    // Clears the sounds so far, so the next check shows that resuming brings back the match sound
    // without a second opening whistle.
    Sounds();

    Open();
    EXPECT_EQ(Sounds(), u"match"_s);
    // The latest event before minute 30 is the goal at 10, so the resumed viewer shows it instead
    // of the wait for kick-off.
    EXPECT_EQ(Text(u"currentEvent"_s), u"گل! کاوه فر برای شاهین البرز|10′"_s);
    Pass(400ms);
    EXPECT_EQ(Text(u"minute"_s), u"31′"_s);

    Pass(1min);
    Tap(u"close"_s);
    Open();
    EXPECT_TRUE(Find(u"halftime"_s));
}

TEST_F(LiveMatchPopupTest, RestsWhilePausedOrOverAndStaysPausedAfterTheBackground) {
    Open();
    PlayUntil(7);
    // Going to the background pauses the match, and coming back does not resume it, so the minute
    // that passes leaves the clock at 7.
    application.SetInBackground(true);
    application.SetInBackground(false);
    Pass(1min);
    EXPECT_EQ(Text(u"minute"_s), u"7′"_s);
    EXPECT_EQ(Text(u"play"_s), u"ادامه"_s);
    EXPECT_EQ(Text(u"status"_s), u"متوقف"_s);
    AwaitRest();

    Tap(u"play"_s);
    PlayUntil(10);
    // Skipping in the very minute of a goal must remove its panel as well, or its motion would
    // keep the window drawing.
    Tap(u"skip"_s);
    EXPECT_FALSE(Find(u"goal"_s));
    AwaitRest();
}

TEST_F(LiveMatchPopupTest, TheFeedFollowsTheNewestLineUntilItIsScrolledAway) {
    MatchWatchDto match = SampleMatch();
    match.events.clear();
    for (int minute = 1; minute <= 90; ++minute) {
        match.events.append({.minute = minute, .eventType = MatchEventType::Neutral});
    }
    // A saved minute of 58 lets the viewer open with a long feed, without playing up to it.
    MatchPlaybackState{.matchId = match.matchId, .minute = 58}.Save();
    Open(match);
    // Pauses at the minute so the feed can come to rest before it is measured, then resumes play.
    const auto playOn = [this](int minute) {
        PlayUntil(minute);
        viewer->OnPlayClicked();
        AwaitRest();
        viewer->OnPlayClicked();
    };
    // Finds the row drawn just below the feed's top edge by mapping that point into the scrolled
    // content, and reads its minute.
    const auto topLine = [this] {
        QQuickItem* feed = Find(u"feed"_s);
        QQuickItem* content = feed->property("contentItem").value<QQuickItem*>();
        const QPointF top = feed->mapToItem(content, {100, 10});
        return content->childAt(top.x(), top.y())->property("minute").toString();
    };
    const auto scroll = [this](double distance) {
        QQuickItem* feed = Find(u"feed"_s);
        feed->setProperty("contentY", feed->property("contentY").toDouble() + distance);
    };

    playOn(59);
    // A short scroll still counts as being at the top, so the feed follows on to 62. The scroll of
    // 410 leaves it, and the line at 52 then stays put while newer ones arrive above.
    scroll(20);
    playOn(62);
    EXPECT_EQ(topLine(), u"62′"_s);

    scroll(410);
    EXPECT_EQ(topLine(), u"52′"_s);
    playOn(66);
    EXPECT_EQ(topLine(), u"52′"_s);
    // 66 events have happened by now, but the feed keeps 60 rows.
    EXPECT_EQ(viewer->Feed()->Rows()->rowCount(), 60);
}

TEST_F(LiveMatchPopupTest, LongNamesAndManyGoalsLeaveTheButtonsWithinReach) {
    MatchWatchDto match = SampleMatch();
    match.homeTeam->name = u"باشگاه فرهنگی ورزشی ستارگان سرخ البرز مرکزی"_s;
    match.awayTeam->coach->displayName = u"The Very Special One Of Them All"_s;
    // Dropping what comes after minute 10 makes the first goal the last event, which the next
    // statement changes. The loop then adds goals 2 to 14 in minutes 12 to 24.
    match.events.removeIf([](const MatchEventDto& event) { return event.minute > 10; });
    match.events.last().logText =
        u"GOAL! عبدالرحمان سیدحسینی‌نژاد تبریزی‌زاده کرمانشاهی scores for the home team"_s;
    for (int goal = 2; goal <= 14; ++goal) {
        match.events.append(
            {.minute = 10 + goal, .eventType = MatchEventType::Goal, .attacker = u"home"_s, .homeGoals = goal});
    }
    Open(match);
    PlayUntil(24);
    Screenshot(u"viewer-long-goal"_s);
    PlayUntil(30);
    Screenshot(u"viewer-long-play"_s);
    viewer->OnSkipClicked();
    Screenshot(u"viewer-long-full-time"_s);
    // A long scorer's name may be cut short, but the minute beside it must stay whole.
    EXPECT_TRUE(Await(u"scorers/name#0"_s).property("truncated").toBool());
    EXPECT_FALSE(Find(u"scorers/minute#0"_s)->property("truncated").toBool());
    EXPECT_EQ(TextOf(u"scorers/minute#0"_s), u"10′"_s);
    Tap(u"continue"_s);
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(LiveMatchPopupTest, TellsTheGameOnceHowEachViewingEnded) {
    const RecordedAnalytics analytics;
    ServiceLocator::Register<IContextualOfferDetector>(std::make_unique<OfferDetector>());
    const auto& offers = static_cast<OfferDetector&>(ServiceLocator::Find<IContextualOfferDetector>());

    Open();
    Pass(2500ms);
    viewer->Close();
    // The second Close must not announce the viewing again.
    viewer->Close();

    PlayFor(u"H"_s);
    Open(SampleMatch(), true);
    viewer->OnSkipClicked();
    viewer->Close();
    // Neither a viewing left before the end nor a friendly skipped to its end reports injuries.
    EXPECT_THAT(offers.injuries, ElementsAre());

    PlayFor(u"other"_s);
    Open();
    // The match was already watched to its end, so it reopens there and closing it at once counts
    // as a full viewing.
    viewer->Close();
    EXPECT_THAT(offers.injuries, ElementsAre(u"other M P1+P2"_s));

    Open();
    popups.reset();
    // Four viewings give three events: destroying the popups with the last viewer open records its
    // match_end in the analytics but announces no closing.
    EXPECT_THAT(happened, ElementsAre(u"M end=0 won=1"_s, u"M end=1 won=0"_s, u"M end=1 won=0"_s));
    EXPECT_THAT(analytics.Named(u"match_start"_s).first(2),
                ElementsAre(u"match_start match_id=M, opponent_name=شاهین البرز, is_home=false"_s,
                            u"match_start match_id=M, opponent_name=موج کارون, is_home=true"_s));
    const QString end = u"match_end match_id=M, result=%1, score=1-2, duration_sec=%2, watched_to_end=%3"_s;
    // The score is always home first, 1-2, while the result depends on the assigned team. The
    // first viewing's 2500 ms count as 2 whole seconds.
    EXPECT_THAT(analytics.Named(u"match_end"_s),
                ElementsAre(end.arg(u"win", u"2", u"false"), end.arg(u"lose", u"0", u"true"),
                            end.arg(u"spectate", u"0", u"true"), end.arg(u"spectate", u"0", u"true")));
}

TEST(LiveMatchPitchViewTest, TheBallGoesToTheEndThatIsAttacked) {
    const auto place = [](const char* type, const char* attacker, bool secondHalf) {
        const MatchEventDto event{.eventType = QString::fromUtf8(type), .attacker = QString::fromUtf8(attacker)};
        LiveMatchPitchView pitch;
        pitch.ShowMinute(10, &event, secondHalf, {});
        // 120 frames of 1/60 s give the ball two seconds to arrive, and it must be at rest before
        // its place is read. Positions are scaled to thousandths so they can be compared as whole
        // numbers.
        for (int frame = 0; frame < 120; ++frame) {
            pitch.Move(1.0 / 60);
        }
        EXPECT_TRUE(pitch.IsAtRest());
        return (pitch.Ball() * 1000).toPoint();
    };
    // The home side attacks the low end of x in the first half and the high end in the second, so
    // its goal moves from 60 to 940. Without an attacker the ball stays in the centre at 500, 500.
    EXPECT_EQ(place("goal", "home", false), QPoint(60, 500));
    EXPECT_EQ(place("goal", "home", true), QPoint(940, 500));
    EXPECT_EQ(place("corner", "away", false), QPoint(830, 412));
    EXPECT_EQ(place("foul", "away", true), QPoint(380, 412));
    EXPECT_EQ(place("neutral", "home", false), QPoint(564, 396));
    EXPECT_EQ(place("miss", "", false), QPoint(500, 500));
}

} // namespace
