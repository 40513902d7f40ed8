/*
 * Plays the game as a new coach does, led by the tutorial's pointer from the first launch to a
 * second season. Shorter journeys check that the tours cost nothing and that quitting at any step
 * leaves the screen usable. The long one is a single chain: the clock is moved to the kick-off and
 * past the season's end, and the balance is read again before each step that pays or costs, so
 * each comparison covers that step alone.
 */
#include "devserver/leagues/Contracts.h"
#include "journeys/TutorialJourney.h"
#include "platform/device/Device.h"
#include "ui/menu/MenuManager.h"

using testing::IsEmpty;

namespace {

class NewPlayerJourney : public TutorialJourney {
protected:
    /// After a restart at each step, a tap leads on or the screen is free.
    void ResumeAtEveryStep(const TutorialSequence& sequence) {
        for (int index = 0; index < sequence.steps.size(); ++index) {
            SCOPED_TRACE(index);
            // The game is stopped before its progress is replaced, so that it cannot write over
            // the new value. The index starts at 0: with 2, the launch resumes at the third step.
            Quit();
            Tutorials().clear();
            DataManager::Set<TutorialProgress>({{sequence.id, index}});
            LaunchToMenu();
            Pass(3100ms);
            // Either outcome will do: something to tap, or no overlay at all. An overlay without a
            // catcher would block the screen and lets this wait fail.
            Await(u"the tutorial to go on or to step aside"_s,
                  [this] { return Find(Catcher) || !Find(u"TutorialOverlay"_s); });
            if (Find(Catcher)) {
                Tap(Catcher);
                // The tap has to move the progress off this step, or the coach would be stuck on
                // it.
                EXPECT_NE(ProgressOf(sequence), index);
            } else {
                Tap(u"navShop"_s);
                // With no catcher, an ordinary tap must get through, which shows in the menu's
                // highlight moving to the shop.
                EXPECT_EQ(MenuManager::Instance()->HighlightedIndex(), 0);
            }
        }
    }
};

TEST_F(NewPlayerJourney, ThePointerLeadsToAClubAndCostsNothing) {
    const qint64 coins = Wallet().coins;
    LaunchToMenu();
    FollowThePointer(onboarding, true);
    FollowThePointer(teamHub, true);
    AwaitGone(u"TutorialOverlay"_s);

    ASSERT_TRUE(server.State().seasons.contains(Coach().id));
    ASSERT_EQ(Season().trainings.size(), 1);
    EXPECT_EQ(Season().trainings.first().standInId, QString()) << "No starter misses the first match";
    EXPECT_EQ(Wallet().coins, coins);
    EXPECT_FALSE(Find(u"AlertPopup"_s));
    EXPECT_THAT(log.errors, IsEmpty());

    // Launched again, the finished tours must not start over.
    LaunchToMenu();
    EXPECT_FALSE(Find(u"TutorialOverlay"_s));
}

TEST_F(NewPlayerJourney, QuittingTheOnboardingNeverLocksTheScreen) {
    ResumeAtEveryStep(onboarding);
}

TEST_F(NewPlayerJourney, QuittingTheTourOfTheClubNeverLocksTheScreen) {
    // The tour of the club needs a club, which the onboarding would otherwise have provided.
    devserver::SeedClub(server, Device::UniqueId());
    ResumeAtEveryStep(teamHub);
}

TEST_F(NewPlayerJourney, PlaysAWholeSeasonAndSignsAgain) {
    DataManager::Set<RateAppRated>(true);
    LaunchToMenu();
    FollowThePointer(onboarding);
    FollowThePointer(teamHub);
    AwaitGone(u"TutorialOverlay"_s);
    // The end of the tour asks for a name of the coach's own, which costs nothing the first time.
    Await(u"ChangeNamePopup/freeChangePanel"_s);
    Tap(u"ChangeNamePopup/close"_s);
    AwaitGone(u"ChangeNamePopup"_s);
    Tap(u"TeamTrainingPopup/close"_s);
    Tap(u"navHome"_s);
    AwaitText(u"timeRemainToMatch"_s, u"ثانیه"_s); // The tour has ended before the first kick-off.
    ExpectFixturesAgainst(u"نخل اروند"_s);
    Screenshot(u"home-countdown"_s);

    // Checks that the server has paid more than the given balance, then waits for the header to
    // show the new one.
    const auto awaitServersCoins = [this](qint64 moreThan) {
        EXPECT_GT(Wallet().coins, moreThan);
        AwaitText(u"header/coins"_s, QString::number(Wallet().coins));
    };
    qint64 coins = Wallet().coins;
    // Moves just past the kick-off: with 90 seconds to go, 91 pass and the match is live.
    Pass(server.Now().msecsTo(Season().fixtures.first().kickoff) * 1ms + 1s);
    Await(u"liveBadge"_s);
    Screenshot(u"home-live"_s);
    Tap(u"watchLive"_s);
    WatchToTheEnd();
    EXPECT_FALSE(Find(u"MatchRewardsPopup"_s)) << "a skipped match gives its result away";
    EXPECT_EQ(Wallet().coins, coins);

    Tap(u"watchLive"_s);
    Await(u"LiveMatchPopup/skip"_s);
    // The same match is opened again, but is watched to its end only after the live window, so
    // this time the rewards may be shown.
    Pass(90s); // The live window ends.
    WatchToTheEnd();
    Tap(u"MatchRewardsPopup/confirm"_s);
    awaitServersCoins(coins);
    Await(u"friendlyMatch"_s);
    EXPECT_FALSE(Find(u"lastResultStrip"_s));
    Tap(u"leagueTable"_s);
    AwaitText(u"LeagueLeaderboardPopup"_s, u"شاهین البرز\n1\n"_s);
    Screenshot(u"league-table"_s);
    Tap(u"standing7"_s);
    Screenshot(u"league-table-team"_s);
    Tap(u"LeaderboardDetailPopup/close"_s);
    Tap(u"LeagueLeaderboardPopup/close"_s);

    // The match's rewards have raised the balance, so it is read again; the friendly must then
    // take exactly its price.
    coins = Wallet().coins;
    Tap(u"friendlyMatch"_s);
    Tap(u"StartFriendlyMatchPopup/startMatch"_s);
    WatchToTheEnd();
    Tap(u"UpgradePlayersPopup/confirm"_s);
    EXPECT_EQ(TextOf(u"header/coins"_s), QString::number(coins - Season().friendlies.first().price));

    Await(u"lastResultStrip"_s); // The friendly has replaced the one saved playback position.
    // Long enough for the remaining matches to end without being watched.
    Pass(1h);
    Tap(u"MatchRewardsPopup/confirm"_s); // The season's matches pay as they end, viewer or not.
    Await(u"finishLeague"_s);
    Screenshot(u"home-season-over"_s);
    Tap(u"lastResultStrip/watch"_s);
    WatchToTheEnd();
    // The strip stays until its match has been watched to the end.
    AwaitGone(u"lastResultStrip"_s);

    // Read after the match rewards, so that the gain expected below can come only from finishing
    // the league.
    coins = Wallet().coins;
    Tap(u"finishLeague"_s);
    Await(u"LeagueResultPopup"_s);
    Screenshot(u"season-result"_s);
    Tap(u"LeagueResultPopup/table"_s);
    AwaitText(u"LeagueLeaderboardPopup"_s, u"شاهین البرز\n7\n"_s);
    Tap(u"LeagueLeaderboardPopup/close"_s);
    Tap(u"LeagueResultPopup/finish"_s);
    Tap(u"AlertPopup/okay"_s);
    awaitServersCoins(coins);

    // Signs again without the pointer, through the league, the team and its contract.
    Tap(u"HomePage/play"_s);
    Tap(u"league1"_s);
    Tap(u"team0/openContract"_s);
    Tap(u"accept"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitText(u"nextMatchPanel"_s, u"سیمرغ دماوند"_s);
    // The old season's button and the tutorial must both be gone once the new season has begun.
    EXPECT_FALSE(Find(u"finishLeague"_s) || Find(u"TutorialOverlay"_s));
    ExpectFixturesAgainst(u"کمان بیستون"_s);
}

} // namespace
