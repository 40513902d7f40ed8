/*
 * Drives the home page with scripted server answers and a clock that Pass moves on. Open stores a
 * team status, builds the page and its view, answers the friendly-match request and waits until
 * the panel knows it is seen. The tests then let time pass, raise events or tap, and look up items
 * by name. The count of unanswered requests shows whether a reload was sent, so each pending
 * request has to be answered before the next step that counts.
 */
#include "team/home/HomePage.h"

#include "foundation/events/Events.h"
#include "foundation/http/ServerClock.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"
#include "team/fixtures/MatchesService.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/home/MatchCountdown.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "team/viewer/MatchPlaybackState.h"
#include "ui/menu/IAccountScreens.h"
#include "ui/rating/MatchWatchClosedEvent.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"

#include <QQuickItem>

namespace {

const QString FriendlyOnOffer = uR"({"available":true,"price":50,"currency_code":"COIN"})"_s;

struct AccountScreens final : IAccountScreens {
    void GetMyPlayerProfilePage(Callback<Action<>> /*callback*/, FailureCallback /*error*/) override {}
    void GetDisplayNameChangePolicy(Callback<Action<>> callback, FailureCallback /*error*/) override {
        // The caller receives an action, and the count rises when that action is run, not when the
        // policy is asked for.
        callback([this] { ++namePrompts; });
    }

    int namePrompts = 0;
};

class HomePageTest : public ScreenTest {
protected:
    HomePageTest() {
        Register<MatchesService>();
        Register<FriendlyMatchService>();
        Register<TeamManagementService>();
        Register<TutorialService>();
    }

    void TearDown() override {
        // The view holds a plain pointer to the page, so it has to go first.
        view.reset();
        page.reset();
        ScreenTest::TearDown();
    }

    // A negative toKickoff puts the kick-off in the past. The match is an away one unless a test
    // sets isHome.
    static TeamInstanceAssignment Team(TimeSpan toKickoff, const QString& status = u"scheduled"_s) {
        NextMatchSummary match;
        match.scheduledAt = ServerClock::UtcNow() + toKickoff;
        match.status = status;
        match.opponentName = u"Them"_s;
        return {.teamInstanceId = u"t"_s, .teamName = u"Us"_s, .nextMatch = match};
    }

    static TeamInstanceStatus StatusOf(const TeamInstanceAssignment& team) {
        return {.hasTeamInstance = true, .assignments = {team}};
    }

    // The status is stored before the page is created, and the page before the view that is handed
    // its address. Without a team an empty status is stored and there is no wait for the panel.
    void Open(const std::optional<TeamInstanceAssignment>& team) {
        leagues.SetTeamStatus(team ? StatusOf(*team) : TeamInstanceStatus());
        page.emplace();
        view.reset(
            templates.Create(u"Pages/HomePage"_s, {{u"page"_s, QVariant::fromValue(&*page)}}, Window().contentItem()));
        AnswerFriendlyStatus();
        if (team) {
            AwaitSeen(true);
        }
    }

    // A new status can make the panel ask for the friendly status; answering that too leaves a
    // later count of unanswered requests to the reloads.
    void AnswerStatus(const TeamInstanceAssignment& team) {
        http.Answer(Json::Serialize(StatusOf(team)));
        AnswerFriendlyStatus();
    }

    void AnswerFriendlyStatus() {
        // The address is checked so that a pending reload is not answered with a friendly status
        // by mistake.
        if (http.Unanswered() > 0 && http.Last().contains(u"/friendly-matches/status")) {
            http.Answer(FriendlyOnOffer);
        }
    }

    void SetVisible(bool isVisible) {
        view->setVisible(isVisible);
        AwaitSeen(isVisible);
    }

    // The panel learns a moment later whether the player sees it; meanwhile the clock stands still.
    void AwaitSeen(bool isSeen) {
        ASSERT_TRUE(WaitUntil([this, isSeen] { return page->WithTeamPanel()->property("isSeen").toBool() == isSeen; }));
    }

    static void Raise(const IEvent& event) { ServiceLocator::Find<EventService>().PropagateEvent(event, {}); }
    static void CloseViewer() { Raise(MatchWatchClosedEvent({}, false, false)); }

    // As a member initialiser this registers the service before the constructor body registers the
    // others.
    LeaguesService& leagues = Register<LeaguesService>();
    std::optional<HomePage> page;
    // Declared after page, so it is also destroyed before it.
    std::unique_ptr<QQuickItem> view;
};

TEST_F(HomePageTest, TheCountdownUsesTheTwoLargestUnits) {
    // Units are cut off, not rounded: 26 hours and 5 minutes read as 1 day and 2 hours, and 45.9
    // seconds as 45. Past kick-off a scheduled match stays at 0 seconds. A live one counts down
    // ten minutes, rounded up: after 190 seconds 6:50 remain, shown as 7, and at ten minutes the
    // text is empty.
    const std::tuple<TimeSpan, QString, QString> cases[] = {
        {26h + 5min, {}, u"1 روز و 2 ساعت"_s},
        {24h, {}, u"1 روز و 0 ساعت"_s},
        {1h, {}, u"1 ساعت و 0 دقیقه"_s},
        {59min + 30s, {}, u"59 دقیقه و 30 ثانیه"_s},
        {1min, {}, u"1 دقیقه و 0 ثانیه"_s},
        {45900ms, {}, u"45 ثانیه"_s},
        {-3s, {}, u"0 ثانیه"_s},
        {-190s, u"live"_s, u"پخش زنده تا 7 دقیقه دیگر"_s},
        {-580s, u"live"_s, u"پخش زنده تا 1 دقیقه دیگر"_s},
        {-10min, u"live"_s, {}},
    };
    for (const auto& [toKickoff, status, text] : cases) {
        EXPECT_EQ(MatchCountdown::Of(*Team(toKickoff, status).nextMatch).Text(), text);
    }
}

TEST_F(HomePageTest, TheHomeSideIsOnTheLeftAndTheCoachsNameFollowsAChange) {
    TeamInstanceAssignment team = Team(1h);
    team.nextMatch->teamEffectivePower = 72.5;
    Open(team);
    // The event is raised without a name, so the new one has to be in the store beforehand.
    DataManager::Set<ProfileName>(u"Arash"_s);
    Raise(DisplayNameChangedEvent());
    // The match is away, so the opponent stands on the left, with a dash for the power it lacks.
    // The power 72.5 is written fraction first, as 5.72.
    EXPECT_EQ(TextOf(u"leftTeam"_s), u"Them\nقدرت —"_s);
    EXPECT_EQ(TextOf(u"rightTeam"_s), u"Us\nArash\nقدرت 5.72"_s);

    team.nextMatch->isHome = true;
    page->WithTeamPanel()->Setup(team);
    EXPECT_EQ(TextOf(u"leftTeam/name"_s), u"Us"_s);
}

TEST_F(HomePageTest, KickOffReloadsOnceAndRetriesEveryFiveSeconds) {
    Open(Team(3s));
    EXPECT_TRUE(Find(u"friendlyMatch"_s));
    Pass(2s);
    EXPECT_EQ(TextOf(u"timeRemainToMatch"_s), u"1 ثانیه"_s);
    // Kick-off falls inside these four seconds and sends one request. Closing the viewer while it
    // is pending must not add a second.
    Pass(4s);
    CloseViewer();
    EXPECT_EQ(http.Unanswered(), 1);

    // Neither a page of HTML nor a JSON null counts as a status. Each starts a wait of five
    // seconds: nothing is sent at 4.9, one request at 5.0.
    for (const QString& unusable : {u"<html>"_s, u"null"_s}) {
        http.Answer(unusable);
        Pass(4900ms);
        EXPECT_EQ(http.Unanswered(), 0);
        Pass(100ms);
        ASSERT_EQ(http.Unanswered(), 1);
    }
    http.Answer(Json::Serialize(StatusOf(Team(-20s, u"live"_s))));
    EXPECT_TRUE(Find(u"liveBadge"_s) && Find(u"watchLive"_s));
    EXPECT_FALSE(Find(u"friendlyMatch"_s));
    // A live match hides the friendly button, and no friendly status is requested for it either.
    EXPECT_EQ(http.Unanswered(), 0);
}

TEST_F(HomePageTest, AnAnswerThatIsStillDueWaitsBeforeTheNextReload) {
    // Two answers leave the panel where it was: a match still scheduled two seconds after its
    // kick-off, and a live one past its ten minutes.
    for (const TeamInstanceAssignment& stillDue : {Team(-2s), Team(-11min, u"live"_s)}) {
        // Open replaces the page, so the view from the previous round has to let go of it first.
        view.reset();
        Open(Team(1s));
        Pass(2s);
        ASSERT_EQ(http.Unanswered(), 1);
        // The second round shows that the wait applies after every such answer, so the server is
        // not asked in a tight loop.
        for (int answer = 0; answer < 2; ++answer) {
            AnswerStatus(stillDue);
            Pass(4900ms);
            EXPECT_EQ(http.Unanswered(), 0);
            Pass(100ms);
            ASSERT_EQ(http.Unanswered(), 1);
        }
        // A kick-off an hour away ends the reloading.
        AnswerStatus(Team(1h));
        Pass(10s);
        EXPECT_EQ(http.Unanswered(), 0);
    }
}

TEST_F(HomePageTest, OutOfSightTheCountdownRestsButStillEnds) {
    Open(Team(50s));
    SetVisible(false);
    Pass(20s);
    // The text stands still at 50 while hidden. Back in sight it reads 30 at once, because the
    // remaining time is taken from the clock and not from ticks counted while visible.
    EXPECT_EQ(page->WithTeamPanel()->TimeRemainToMatch(), u"50 ثانیه"_s);
    SetVisible(true);
    EXPECT_EQ(TextOf(u"timeRemainToMatch"_s), u"30 ثانیه"_s);

    SetVisible(false);
    // Thirty seconds are left, so the match falls due while hidden, and the reload must go out all
    // the same.
    Pass(31s);
    EXPECT_EQ(http.Unanswered(), 1);
}

TEST_F(HomePageTest, TheFriendlyButtonNeedsAStatusThatAllowsItAndNoLiveMatch) {
    Open(Team(1h));
    TeamPanelController& panel = *page->WithTeamPanel();
    // An unavailable friendly match keeps its button when the line-up is what is missing; if the
    // feature is disabled or the answer unreadable, the button goes.
    const std::pair<QString, bool> cases[] = {
        {uR"({"available":false,"unavailable_reason":"disabled"})"_s, false},
        {uR"({"available":false,"unavailable_reason":"lineup_not_ready"})"_s, true},
        {u"<html>"_s, false},
    };
    for (const auto& [answer, isShown] : cases) {
        panel.Setup(Team(1h));
        http.Answer(answer);
        EXPECT_EQ(Find(u"friendlyMatch"_s) != nullptr, isShown);
    }

    panel.Setup(Team(1h));
    // The match goes live while the friendly status is still pending, so a late answer that allows
    // the game must not bring the button back.
    panel.Setup(Team(0s, u"live"_s));
    http.Answer(FriendlyOnOffer);
    EXPECT_FALSE(Find(u"friendlyMatch"_s));
}

TEST_F(HomePageTest, TheLastResultShowsUntilItIsDismissedOrWatched) {
    TeamInstanceAssignment team = Team(1h);
    team.lastResult = {.matchId = u"a"_s, .opponentName = u"Rivals"_s, .myGoals = 2, .opponentGoals = 1};
    Open(team);
    // The opponent's one goal precedes the player's two in the string, although the result is a
    // win.
    EXPECT_EQ(TextOf(u"lastResultStrip/result"_s), u"بازی قبل مقابل Rivals: برد 1 – 2"_s);
    Screenshot(u"home-last-result"_s);
    const QQuickItem& strip = *Find(u"lastResultStrip"_s);
    const QQuickItem& watch = *Find(u"lastResultStrip/watch"_s);
    const QList<QQuickItem*> parts = watch.childItems();
    // The lip is a property of one of the button's child items, so the search relies on such a
    // child being there. Half of the height without the lip is the middle of the face.
    const double lip = (*std::ranges::find_if(parts, [](QQuickItem* part) { return part->property("lip").isValid(); }))
                           ->property("lip")
                           .toDouble();
    EXPECT_EQ(watch.mapToItem(&strip, {0, (watch.height() - lip) / 2}).y(), strip.height() / 2)
        << "The button's face, above its lip, lies in the middle of the strip.";
    Tap(u"dismiss"_s);
    EXPECT_FALSE(Find(u"lastResultStrip"_s));

    // Closing the viewer triggers a reload. The dismissal belongs to the match id: a stays hidden
    // when the server sends it again, while b appears until a playback state says it was watched
    // to the end.
    const auto isShownAfterReload = [&](const QString& matchId) {
        team.lastResult->matchId = matchId;
        CloseViewer();
        AnswerStatus(team);
        return Find(u"lastResultStrip"_s) != nullptr;
    };
    EXPECT_FALSE(isShownAfterReload(u"a"_s));
    EXPECT_TRUE(isShownAfterReload(u"b"_s));
    MatchPlaybackState{.matchId = u"b"_s, .watchedToEnd = true}.Save();
    EXPECT_FALSE(isShownAfterReload(u"b"_s));
}

TEST_F(HomePageTest, ANewContractIsReadUntilItArrivesAndDropsTheOldFinishButton) {
    Open(TeamInstanceAssignment{.teamInstanceId = u"old"_s, .requiresSeasonAcknowledgement = true});
    EXPECT_TRUE(Find(u"finishLeague"_s));
    Raise(LeagueFinishedEvent());
    Raise(ContractAcceptedEvent());
    // After the failed read the page stands without a team; five seconds later it reads again, and
    // the new contract, which has no match yet, brings the panel for that case.
    http.Answer({}, 503);
    EXPECT_TRUE(Find(u"withoutTeamPanel"_s));

    Pass(5s);
    AnswerStatus({.teamInstanceId = u"new"_s});
    EXPECT_TRUE(Find(u"noMatchPanel"_s));
    EXPECT_FALSE(Find(u"finishLeague"_s) || Find(u"withoutTeamPanel"_s));
    Screenshot(u"home-no-match"_s);
}

TEST_F(HomePageTest, OnlyTheTeamHubTutorialLeadsToTheNamePrompt) {
    // With onboarding already completed, its progress cannot be what holds the prompt back below.
    DataManager::Set<TutorialProgress>({{TutorialIds::OnboardingSequenceId, TutorialProgress::Completed}});
    auto& tutorial = ServiceLocator::Find<TutorialService>();
    auto screens = std::make_unique<AccountScreens>();
    // Moving the unique_ptr leaves the object where it is, so this reference stays good for
    // reading the counter once the locator owns it.
    const AccountScreens& account = *screens;
    ServiceLocator::Register<IAccountScreens>(std::move(screens));
    Open({});

    emit tutorial.sequenceCompleted(TutorialIds::OnboardingSequenceId);
    EXPECT_EQ(account.namePrompts, 0);
    emit tutorial.sequenceCompleted(TutorialIds::TeamHubSequenceId);
    EXPECT_EQ(account.namePrompts, 1);
}

} // namespace
