/*
 * Runs the team hub page with its real services and QML view against faked HTTP answers. Show asks
 * the page to load and answers that request with a hub document; later answers serve whatever the
 * page or its popups ask for next, so their order matters. The tests then read the rendered text,
 * count the requests still unanswered and send status events to see when the page loads again.
 */
#include "team/hub/TeamManagementPage.h"

#include "support/BareDocument.h"
#include "support/ScreenTest.h"
#include "team/care/PlayerCareService.h"
#include "team/formation/TeamLineupService.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "team/tactics/TeamPolicyService.h"
#include "team/training/TeamTrainingService.h"
#include "ui/popups/AlertPopup.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

namespace {

// The forward comes before the goalkeeper and the categories differ in case, so the slots on the
// page can't depend on either.
const QString HealthyHub = uR"({"team_instance_id":"T","name":"شاهین","power":71.6,"formation_id":"4-2-3-1",
    "players":[null,{"instance_id":"p","name":"Ali","power":70,"energy":100}],
    "training":[{"category":"forward","is_active":true,"can_claim":true,"player_name":"کاوه فر"},
                {"category":"GoalKeeper","is_active":true,"progress_percent":35,"player_name":"رضا کیانی"}]})"_s;

// Energy 10 belongs to an injured and a suspended player, while 49 and 50 lie on either side of
// the limit for a tired one. The injured player's 2 matches are the factor in the clinic prices
// below.
const QString TroubledHub = uR"({"team_instance_id":"T","players":[
    {"instance_id":"p","unavailable_reason":"injured","unavailable_matches":2,"energy":10},
    {"unavailable_reason":"suspended","energy":10},{"energy":49},{"energy":50}]})"_s;

class TeamManagementPageTest : public ScreenTest {
protected:
    // The members are built before this body runs, so the leagues service is registered and the
    // page exists before the other services do. The view comes last because it is bound to the
    // page.
    TeamManagementPageTest() {
        http.ignoresPictures = true;
        Register<TeamManagementService>();
        Register<TeamPolicyService>();
        Register<TeamLineupService>();
        Register<TeamTrainingService>();
        Register<PlayerCareService>();
        leagues.SetTeamStatus(TeamInstanceStatus{.hasTeamInstance = true, .assignments = {{.teamInstanceId = u"T"_s}}});
        _view.reset(templates.Create(u"Pages/TeamManagementPage"_s, {{u"page"_s, QVariant::fromValue(&page)}},
                                     Window().contentItem()));
        // Places the page below its siblings in the window's content item.
        _view->setZ(-1);
    }

    void Show(const QString& hub) {
        page.Show();
        http.Answer(hub);
    }

    static void ChangeStatus() { ServiceLocator::Find<EventService>().PropagateEvent(TeamStatusChangedEvent(), {}); }

    LeaguesService& leagues = Register<LeaguesService>();
    TeamManagementPage page;

private:
    // Declared after the page so that it is destroyed first; the view holds a pointer to the page.
    std::unique_ptr<QQuickItem> _view;
};

TEST_F(TeamManagementPageTest, AHealthySquadNeedsNoCareOffer) {
    Show(HealthyHub);
    EXPECT_EQ(http.requests.size(), 1);
    // The parts are reversed for the right-to-left layout: 4-2-3-1 is written as 1-3-2-4.
    EXPECT_EQ(TextOf(u"formation/value"_s), u"1-3-2-4"_s);
    EXPECT_EQ(TextOf(u"clinic/injuredCount"_s), u"بدون مصدوم"_s);
    EXPECT_EQ(Find(u"clinic/energyDrink"_s), nullptr);
    AwaitText(u"training/slot#0"_s, u"35%"_s);
    // A training that can be claimed says so, even though it is still marked active.
    AwaitText(u"training/slot#3"_s, u"قابل دریافت"_s);
    EXPECT_EQ(TextOf(u"training/slot#1"_s).trimmed(), QString());
    Screenshot(u"hub-training"_s);
}

TEST_F(TeamManagementPageTest, OnlyAnAvailablePlayerCountsAsTired) {
    Show(TroubledHub);
    // Four players give one injured, one suspended and one tired: the first two have energy 10 but
    // are unavailable, 49 counts and 50 does not.
    EXPECT_EQ(TextOf(u"statusChips"_s),
              u"بازیکنان\n1 مصدوم\n1 محروم\n1 بازیکن کم‌انرژی"_s);
}

TEST_F(TeamManagementPageTest, AFormationNameWithALetterKeepsItsOrder) {
    Show(uR"({"team_instance_id":"T","formation_name":"4-4-2 B"})"_s);
    // A name with a letter isn't reversed like plain digits. It is wrapped in the Unicode isolates
    // U+2068 and U+2069, which keep its own direction inside right-to-left text.
    EXPECT_EQ(Await(u"formation/value"_s).property("text").toString(), u"\u20684-4-2 B\u2069"_s);
}

TEST_F(TeamManagementPageTest, AnExhaustedPlayerPulsesOnlyWhileHeCanBeSeen) {
    Show(TroubledHub);
    QQuickItem& bar = Await(u"squad/energy"_s);
    QQuickItem& hub = Await(u"hasTeam"_s);
    const auto awaitPulse = [&](const QString& when, bool pulses) {
        Await(when, [&] {
            const QVariant before = bar.property("pulse");
            QEventLoop frames; // Animations run on real time.
            QTimer::singleShot(100, &frames, &QEventLoop::quit);
            frames.exec();
            // The bar is sampled 100 ms of real time apart, and a differing value means that it
            // pulses. Await repeats the sampling, as a change of state may take a moment to reach
            // the animation.
            return (bar.property("pulse") != before) == pulses;
        });
    };
    // Each way takes true to hide the bar and false to show it again. The loop undoes one before
    // trying the next, so a single cause is tested at a time.
    const std::pair<QString, Action<bool>> ways[] = {
        {u"under a popup"_s, [&](bool hides) { hides ? void(AlertPopup::Show(u"!"_s)) : popups->CloseAllPopups(); }},
        {u"minimised"_s, [&](bool hides) { application.SetInBackground(hides); }},
        {u"on another page"_s, [&](bool hides) { hub.setVisible(!hides); }},
        {u"scrolled away"_s, [&](bool hides) { hub.setProperty("contentY", hides ? 500 : 0); }},
    };
    awaitPulse(u"the pulse"_s, true);
    for (const auto& [where, hide] : ways) {
        hide(true);
        awaitPulse(u"rest "_s + where, false);
        hide(false);
        awaitPulse(u"the pulse when no longer "_s + where, true);
    }
}

TEST_F(TeamManagementPageTest, AStatusChangeReloadsOnlyAPageThatIsShown) {
    Show(HealthyHub);
    page.Hide();
    ChangeStatus();
    // The event that reaches a hidden page sends no request; the next Show does the loading.
    EXPECT_EQ(http.Unanswered(), 0);
    Show(HealthyHub);
    ChangeStatus();
    http.Answer(HealthyHub);

    // Without a team the page must not ask for a hub, and the players of the former team have to
    // leave the list.
    leagues.SetTeamStatus({});
    ChangeStatus();
    Await(u"withoutTeam"_s);
    EXPECT_EQ(http.Unanswered(), 0);
    EXPECT_EQ(page.Players()->rowCount(), 0);
    Screenshot(u"hub-without-team"_s);
}

TEST_F(TeamManagementPageTest, ADestinationOutlastsAFailedLoadButTheClinicRequestDoesNot) {
    page.OpenClinicWhenReady();
    page.OpenOfferDestination(u"tactics"_s);
    // Both wishes wait for the same hub request. The failure drops the clinic, while the tactics
    // picker still opens after the retry, once the hub and then the policy have been answered.
    EXPECT_EQ(http.Unanswered(), 1);
    http.Answer(u"null"_s);
    Tap(u"AlertPopup/okay"_s);
    Screenshot(u"hub-failed"_s);

    Tap(u"retry"_s);
    http.Answer(HealthyHub);
    http.Answer(BareDocument);
    Tap(u"ChangeTacticsPopup/close"_s);
    // Another refresh must open neither popup, which shows that the destination was used up and
    // the clinic request forgotten.
    page.Refresh();
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(TeamManagementPageTest, TheClinicNeverOpensWithThePricesOfAnEarlierMatch) {
    Show(TroubledHub);
    http.Answer(uR"({"clinic_price_per_match":10})"_s);
    // 2 matches at 10 each cost 20, shown in Persian digits.
    AwaitText(u"clinic/treat"_s, u"۲۰"_s);

    ChangeStatus();
    page.OpenClinicWhenReady();
    http.Answer(TroubledHub);
    // The hub is new but its clinic offer hasn't come, so the button carries its bare label and
    // can't be pressed. Keeping the old 20 here would show a price that the new offer of 15 per
    // match turns into 30.
    EXPECT_FALSE(Await(u"ClinicPopup/treat"_s).isEnabled());
    EXPECT_EQ(TextOf(u"ClinicPopup/treat"_s).trimmed(), u"درمان"_s);
    while (http.Unanswered() > 0) {
        http.Answer(uR"({"clinic_price_per_match":15})"_s);
    }
    AwaitText(u"ClinicPopup/treat"_s, u"۳۰"_s);
}

TEST_F(TeamManagementPageTest, TheClinicOpenedBeforeItsOfferCameSharesTheHubsRead) {
    Show(TroubledHub);
    Tap(u"clinic/viewAll"_s);
    Await(u"ClinicPopup/treat"_s);
    // The popup waits for the request the hub already sent, so one answer has to fill the price in
    // both places.
    EXPECT_EQ(http.Unanswered(), 1);

    http.Answer(uR"({"clinic_price_per_match":10})"_s);
    AwaitText(u"ClinicPopup/treat"_s, u"۲۰"_s);
    EXPECT_TRUE(TextOf(u"clinic/treat"_s).endsWith(u"۲۰"_s));
}

TEST_F(TeamManagementPageTest, TheTrainingOpensEvenWhenTheSquadCannotBeLoaded) {
    Show(HealthyHub);
    page.Training()->OnOpenTrainingPopupClicked();
    page.Training()->OnOpenTrainingPopupClicked();
    // The second click adds no request while the first is under way. The first answer is the
    // training, the second the squad, whose failure raises an alert but leaves the training popup
    // open.
    EXPECT_EQ(http.Unanswered(), 1);
    http.Answer(BareDocument);
    http.Answer(u""_s, 500);
    Tap(u"AlertPopup/okay"_s);
    Tap(u"TeamTrainingPopup/close"_s);
    EXPECT_FALSE(popups->HasOpenPopups());

    Tap(u"training"_s);
    EXPECT_TRUE(http.Last().endsWith(u"/training"));
}

TEST_F(TeamManagementPageTest, TheHubShowsTheProgressOfTheTrainingPopupAtEveryMoment) {
    Show(HealthyHub);
    TeamTrainingDto training;
    training.trainingSlots = {{.category = u"goalkeeper"_s,
                               .isActive = true,
                               .startedAt = Clock::UtcNow() - 1650s,
                               .endsAt = Clock::UtcNow() + 4350s,
                               .progressPercent = 0}};
    Tap(u"training"_s);
    http.Answer(Json::Serialize(training));
    http.Answer(BareDocument);
    for (const QString& percent : {u"27%"_s, u"37%"_s}) {
        AwaitText(u"TeamTrainingPopup/goalkeeper/progress"_s, percent);
        EXPECT_TRUE(TextOf(u"training/slot#0"_s).contains(percent)) << TextOf(u"training/slot#0"_s).toStdString();
        Pass(10min);
    }
    // Twenty minutes have gone by in the loop, so this hour passes the end, which lay 72.5 minutes
    // ahead.
    Pass(1h);
    Await(u"TeamTrainingPopup/goalkeeper/claim"_s);
    EXPECT_TRUE(TextOf(u"training/slot#0"_s).contains(u"قابل دریافت"_s));
}

TEST_F(TeamManagementPageTest, AClaimedTrainingShowsWithoutAReload) {
    Show(HealthyHub);
    TeamTrainingDto training{.claimedPlayer = {{.playerInstanceId = u"p"_s, .playerPower = 72.5}}};
    page.RefreshFromTraining(training);
    // The power 72.50 is written with its two halves swapped, as the formation is. The training
    // carries no team power yet, so the header keeps the hub's 71.6, rounded to 72.
    AwaitText(u"squad/player"_s, u"50.72"_s);
    EXPECT_EQ(page.Header().teamPower, u"72"_s);

    training.teamPower = 73;
    page.RefreshFromTraining(training);
    EXPECT_EQ(page.Header().teamPower, u"73"_s);
    EXPECT_EQ(http.requests.size(), 1);
}

} // namespace
