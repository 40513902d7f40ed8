/*
 * Leads a coach with stretched names and huge amounts through the tutorials, a first contract, the
 * club's screens, a friendly and a league match, and the end of a season, taking pictures on the
 * way. State is seeded on the server before the launch, and the tests mostly wait for a control of
 * the next screen before they take its picture. Pass moves time on to kick-offs, final whistles
 * and the season's end. Apart from the pictures, the checks are that the awaited controls come,
 * that header and tutorial keep their layout, and in most tests that no error is logged.
 */
#include "devserver/offers/OfferSeed.h"
#include "foundation/http/HttpManager.h"
#include "foundation/store/Keys.h"
#include "journeys/LongNames.h"
#include "platform/device/Device.h"
#include "team/viewer/LiveMatchLauncher.h"
#include "ui/popups/PopupManager.h"
#include "ui/rating/RateAppPopup.h"
#include "ui/toasts/ToastManager.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialSequence.h"

using testing::IsEmpty;

namespace {

TEST_F(LongNamesJourney, TheTutorialsLeadThroughLongNames) {
    // Undoes the completed tutorials that the Journey constructor stores, and must come before the
    // launch.
    DataManager::Set<TutorialProgress>({});
    LaunchToMenu();
    for (const QString& path : {TutorialIds::OnboardingSequencePath, TutorialIds::TeamHubSequencePath}) {
        const TutorialSequence sequence = TutorialSequence::Load(path).value();
        for (int index = 0; index < sequence.steps.size(); ++index) {
            // The step's own message shows that the tutorial has moved on; the overlay alone would
            // also match the step before.
            AwaitText(u"TutorialOverlay"_s, sequence.steps.at(index).message);
            // A step without a target has no pointer to wait for.
            if (!sequence.steps.at(index).targetId.isEmpty()) {
                Await(u"TutorialOverlay/pointer"_s);
            }
            Picture(u"%1-%2"_s.arg(sequence.id).arg(index));
            ExpectTheHoleInSight(index);
            // This tap moves on to the next step. After the last step of the first sequence, the
            // loop goes on to wait for the first message of the second.
            Tap(u"TutorialOverlay/catcher"_s);
        }
    }
    AwaitGone(u"TutorialOverlay"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, SigningShowsEveryNameWhole) {
    // No club is seeded, so the home page offers the way to a first contract.
    LaunchToMenu();
    Picture(u"home-no-team"_s);
    Tap(u"HomePage/play"_s);
    Await(u"league3/comingSoon"_s);
    Picture(u"leagues"_s);
    Tap(u"league0"_s);
    Await(u"team0/openContract"_s);
    Picture(u"teams"_s);
    Tap(u"team0/openContract"_s);
    Await(u"TeamDetailPopup/accept"_s);
    Picture(u"contract"_s);
    Tap(u"rewards"_s);
    Picture(u"contract-rewards"_s);
    Tap(u"TeamDetailRewardPopup/close"_s);
    Tap(u"allPlayers"_s);
    Await(u"PlayerListPopup/player0"_s);
    Picture(u"contract-players"_s);
    Tap(u"PlayerListPopup/close"_s);
    // A second tap on accept must do no harm; the alert still comes and the log stays free of
    // errors.
    DoubleTap(u"accept"_s);
    Await(u"AlertPopup"_s);
    Picture(u"signed-alert"_s);
    Tap(u"okay"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, TheClubShowsLargeAmountsAndLongCountdowns) {
    SeedClubToTheLimits();
    // The hub's injured would bring the clinic's offer over the screens that this looks at.
    devserver::RefusePresentations(server, Coach(), 100);
    // Kick-off and end move by the same 15 days, so each match keeps its length while the
    // countdown grows to days.
    for (devserver::Fixture& fixture : Season().fixtures) {
        fixture.kickoff = fixture.kickoff.addDays(15);
        fixture.liveUntil = fixture.liveUntil.addDays(15);
    }
    Season().nextFreeChange[u"tackling"_s] = server.Now().addDays(27);
    Season().nextFreeChange[u"tactics"_s] = server.Now().addDays(27);
    Season().nextFreeChange[u"playstyle"_s] = server.Now().addDays(27);
    Season().nextFreeChange[u"formation"_s] = server.Now().addDays(27);
    LaunchToMenu();
    // The awaited word is Persian for day, which the countdown contains once the kick-off is that
    // far away.
    AwaitText(u"timeRemainToMatch"_s, u"روز"_s);
    Picture(u"home-countdown"_s);
    ToastManager::Instance()->FireToast(u"پیام بسیار بلندی که باید در دو خط جا بگیرد و هیچ بخشی از آن بریده نشود"_s);
    Picture(u"toast"_s);
    Pass(10s); // The toast fades.

    OpenHub();
    Picture(u"hub"_s);
    ExpectTheHeaderWhole();
    Tap(u"TeamManagementPage/formation"_s);
    Await(u"ChangeFormationAndArrangementPopup"_s);
    Picture(u"formation"_s);
    Tap(u"ChangeFormationAndArrangementPopup/close"_s);
    for (const QString& setting : {u"tactics"_s, u"playstyle"_s, u"tackling"_s}) {
        Tap(u"TeamManagementPage/"_s + setting);
        Picture(u"picker-"_s + setting);
        Tap(u"close"_s);
    }

    Tap(u"TeamManagementPage/training"_s);
    // Two trainings are started so that one can be finished at once while the other still shows
    // its timer.
    Tap(u"TeamTrainingPopup/defender/start"_s);
    Await(u"TrainingPlayerPickerPopup/player0"_s);
    Picture(u"training-picker"_s);
    Tap(u"TrainingPlayerPickerPopup/player0"_s);
    Tap(u"TeamTrainingPopup/forward/start"_s);
    Tap(u"TrainingPlayerPickerPopup/player1"_s);
    Await(u"TeamTrainingPopup/forward/timer"_s);
    Picture(u"training"_s);
    DoubleTap(u"TeamTrainingPopup/defender/instantFinish"_s);
    Await(u"FinishTrainingAnimationPopup"_s);
    // Pictures the gain three seconds into the animation. Nothing is tapped afterwards: the popup
    // goes by itself.
    Pass(3s);
    Picture(u"training-gain"_s);
    AwaitGone(u"FinishTrainingAnimationPopup"_s);
    Tap(u"TeamTrainingPopup/close"_s);

    Tap(u"clinic/treat"_s);
    Await(u"ClinicPopup"_s);
    Picture(u"clinic"_s);
    Tap(u"ClinicPopup/close"_s);
    // The energy drink opens in the clinic's popup as well, hence the same close control as above.
    Tap(u"clinic/energyDrink/open"_s);
    Picture(u"energy-drink"_s);
    Tap(u"ClinicPopup/close"_s);

    Tap(u"navHome"_s);
    Tap(u"leagueCalendar"_s);
    Await(u"myMatches/match0"_s);
    Picture(u"fixtures"_s);
    Tap(u"MatchListPopup/tab1"_s);
    Await(u"leagueMatches/match0"_s);
    Picture(u"calendar"_s);
    Tap(u"MatchListPopup/close"_s);
    Tap(u"leagueTable"_s);
    Await(u"standing0"_s);
    Picture(u"league-table"_s);
    Tap(u"standing0"_s);
    Picture(u"league-table-team"_s);
    Tap(u"LeaderboardDetailPopup/close"_s);
    Tap(u"LeagueLeaderboardPopup/close"_s);

    // Squad player 3 is injured and player 5 has an energy of 5, so an alert comes instead of the
    // match. The next test restores both and gets the start popup.
    Tap(u"friendlyMatch"_s);
    Await(u"AlertPopup"_s);
    Picture(u"friendly-alert"_s);
    Tap(u"okay"_s);
    Picture(u"friendly-clinic"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, TheMatchesShowLongNamesAtEveryStage) {
    // Counts the game as already rated, so that the rating popup does not come by itself after a
    // match; it is shown by hand further down.
    DataManager::Set<RateAppRated>(true);
    SeedClubToTheLimits();
    Club().squad[3].injuredFor = 0;
    Club().squad[5].energy = 100;
    LaunchToMenu();
    Tap(u"friendlyMatch"_s);
    Await(u"StartFriendlyMatchPopup"_s);
    Picture(u"friendly-start"_s);
    // The hold must be older than the names' override to get the request first, so the names are
    // cleared and then put back behind it.
    server.ClearOverrides();
    server.Override(u"POST"_s, u"/friendly-matches"_s, devserver::Hold());
    LengthenNames();
    Tap(u"StartFriendlyMatchPopup/startMatch"_s);
    Await(u"LoadingPopup"_s);
    Picture(u"wait"_s);
    // Lets the held answer go, now that the waiting screen has been pictured.
    server.Release();
    Tap(u"LiveMatchPopup/skip"_s);
    Picture(u"friendly-full-time"_s);
    Tap(u"LiveMatchPopup/continue"_s);
    Await(u"UpgradePlayersPopup/confirm"_s);
    Picture(u"friendly-upgrades"_s);
    Tap(u"UpgradePlayersPopup/confirm"_s);

    // Goes to one second past the kick-off: with ten minutes left, the clocks move by 601 seconds.
    Pass(server.Now().msecsTo(Season().fixtures.first().kickoff) * 1ms + 1s);
    Tap(u"watchLive"_s);
    Await(u"LiveMatchPopup"_s);
    Picture(u"viewer-kick-off"_s);
    // Steps of one second let the viewer play the half through instead of jumping over it. The
    // limit of 300 steps ends the loop if half-time does not come, and the wait below then deals
    // with that.
    for (int minute = 0; minute < 300 && !Find(u"halftime"_s); ++minute) {
        Pass(1s);
        if (minute == 40) {
            Picture(u"viewer-play"_s);
        }
    }
    Await(u"halftime"_s);
    Picture(u"viewer-halftime"_s);
    Tap(u"startSecondHalf"_s);
    Pass(20s);
    Picture(u"viewer-second-half"_s);
    Tap(u"LiveMatchPopup/skip"_s);
    Await(u"fullTime"_s);
    Picture(u"viewer-full-time"_s);
    // Skipping ends the viewer's show, not the match on the server, so the clocks go on to the
    // match's end. The floor of zero keeps them from running backwards if that has already passed.
    Pass(std::max<qint64>(0, server.Now().msecsTo(Season().fixtures.first().liveUntil)) * 1ms);
    Tap(u"continue"_s);
    Await(u"MatchRewardsPopup"_s);
    Picture(u"rewards"_s);
    Tap(u"MatchRewardsPopup/confirm"_s);

    PopupManager::Show<RateAppPopup>(u"به بازی امتیاز بده!"_s);
    Picture(u"rate"_s);
    Tap(u"RateAppPopup/close"_s);

    Pass(2h);
    // Each match pays as it ends; two hours at once bring more than one.
    Await(u"finishLeague"_s);
    // The rewards popups depend on these answers, so closing them starts when no request is left
    // under way.
    Await(u"the claims"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    // The first popup is waited for, the others are taken as they follow. ProcessEvents gives the
    // confirmed one a chance to close and the next to open before Find looks again.
    for (Await(u"MatchRewardsPopup"_s); Find(u"MatchRewardsPopup"_s);) {
        Tap(u"MatchRewardsPopup/confirm"_s);
        ProcessEvents();
    }
    Picture(u"home-season-over"_s);
    Tap(u"finishLeague"_s);
    Await(u"LeagueResultPopup"_s);
    Picture(u"season-result"_s);
}

TEST_F(LongNamesJourney, ACoachBackAfterMonthsSeesTheRewardsOfEveryMatch) {
    SeedClubToTheLimits();
    devserver::RefusePresentations(server, Coach(), 100);
    // The 75 days pass on the server while no game is running, so the game finds all their matches
    // played at its start.
    Pass(std::chrono::days(75));
    // Not LaunchToMenu, which would confirm the rewards before they could be pictured.
    Launch();
    Await(u"MatchRewardsPopup/confirm"_s);
    Picture(u"rewards-after-months"_s);
    while (Find(u"MatchRewardsPopup"_s)) {
        Tap(u"MatchRewardsPopup/confirm"_s);
        ProcessEvents();
    }
    // Takes up the rest of the start-up popups that LaunchToMenu would otherwise have closed.
    PutAside({{u"MarketOffersPopup"_s, u"close"_s}, {u"LimitedOfferPopup"_s, u"close"_s}});
    Picture(u"home-after-months"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
