/*
 * Drives a friendly match from its status check to its result. A start asks for the status, then
 * reads the squad, may stop at a tiredness or price popup, and then posts the payment, so the
 * tests must answer the requests in that order. The later tests cover the watch report, its
 * retries and the result popups. Two small services record what the flow reports to the offer
 * interfaces.
 */
#include "support/BareDocument.h"
#include "support/ScreenTest.h"
#include "team/care/PlayerCareService.h"
#include "team/friendly/FriendlyMatchLauncher.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/friendly/FriendlyResultPresenter.h"
#include "team/management/TeamManagementService.h"
#include "team/seams/IContextualOfferDetector.h"
#include "team/seams/IShortfallOffers.h"
#include "team/squad/PlayerHolder.h"
#include "ui/rating/MatchWatchClosedEvent.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

// Names no price and no next tier, so a start with this status meets no price warning.
const QString Available = uR"({"available":true})"_s;
const QString Paying = u"در حال آماده‌سازی بازی"_s;
const QString NotReady = u"ترکیب اصلی شما آماده بازی دوستانه نیست"_s;

// Finishes at once and keeps the context key, so a test can tell which offer was asked for without
// any offer being shown.
struct ShortfallOffers final : IShortfallOffers {
    Task<> ActivateAndShowAsync(ContextualOfferRequest context, QString) override {
        contextKeys.append(context.contextKey);
        co_return;
    }

    QStringList contextKeys;
};

struct OfferDetector final : IContextualOfferDetector {
    Task<> RefreshAndPresentAsync(std::shared_ptr<TeamManagementPageDto>) override { co_return; }
    Task<> OnLeagueInjuryAsync(QString, QString, QStringList) override { co_return; }
    Task<> OnFriendlyResultAsync(FriendlyWatchDto watch) override {
        friendlies.append(watch.friendlyMatchId);
        co_return;
    }

    QStringList friendlies;
};

class FriendlyFlowTest : public ScreenTest {
protected:
    FriendlyFlowTest() {
        Register<PlayerCareService>();
        Register<FriendlyMatchService>();
    }

    // The locator owns the new service, so the reference is good for as long as the registration
    // stands. The cast holds because this very type was registered under the interface one line
    // earlier.
    template <class Interface, class Service>
    static Service& Provide() {
        ServiceLocator::Register<Interface>(std::make_unique<Service>());
        return static_cast<Service&>(ServiceLocator::Find<Interface>());
    }

    // Order matters here. A refused squad read goes on to post a payment, so the loop runs until
    // no request is left. Popups are closed after that, as refusals can open alerts, and dropping
    // the held page makes the next start read the squad again.
    void Reset() {
        while (http.Unanswered() > 0) {
            http.Refuse(u"internal_error"_s);
        }
        popups->CloseAllPopups();
        management.InvalidateTeamManagementPage();
    }

    // With an available status this returns while the squad request is still waiting for its
    // answer.
    void StartWith(const QString& status) {
        Reset();
        FriendlyMatchLauncher::Start(u"T"_s);
        http.Answer(status);
    }

    void StartUntilThePayment() {
        StartWith(Available);
        http.Answer(BareDocument);
    }

    static void CloseViewer(const QString& matchId) {
        ServiceLocator::Find<EventService>().PropagateEvent(MatchWatchClosedEvent(matchId, false, false), {});
    }

    QString Alert() const { return TextOf(u"AlertPopup/message"_s); }
    // Checks the loading text as well as the request, so a payment counts as under way only while
    // the screen is blocked for it.
    bool IsPaying() const { return TextOf(u"LoadingPopup"_s) == Paying && http.Last().startsWith(u"POST"); }

    // Member initialisers run before the constructor's body, so this service is registered ahead
    // of the two registered there.
    TeamManagementService& management = Register<TeamManagementService>();
};

TEST_F(FriendlyFlowTest, AnUnavailableFriendlyIsExplained) {
    const QString blocked = uR"({"unavailable_reason":"lineup_not_ready","lineup_blockers":[%1]})"_s;
    // A null blocker counts as none and leaves the general advice. The last case groups its four
    // blockers by reason: two of low energy, one injured, and the unknown "new" under a general
    // line.
    const std::pair<QString, QString> cases[] = {
        {u"null"_s, u"خطا در دریافت اطلاعات بازی دوستانه"_s},
        {uR"({"unavailable_reason":"in_progress"})"_s, u"بازی دوستانه در حال حاضر در دسترس نیست"_s},
        {uR"({"unavailable_reason":"league_match_in_progress"})"_s,
         u"تا پایان بازی لیگ نمی‌توانید بازی دوستانه انجام دهید"_s},
        {blocked.arg(u"null"), NotReady + u"؛ ترکیب را اصلاح کنید"_s},
        {blocked.arg(uR"({"reason":"low_energy"},{"reason":"injured"},{"reason":"low_energy"},{"reason":"new"})"),
         NotReady +
             u":\n2 بازیکن انرژی کافی ندارد\n1 بازیکن مصدوم است\n1 بازیکن نمی‌تواند بازی کند"_s},
    };
    for (const auto& [status, message] : cases) {
        StartWith(status);
        EXPECT_EQ(Alert(), message);
        EXPECT_FALSE(Find(u"LoadingPopup"_s));
        EXPECT_EQ(http.Unanswered(), 0);
    }
    Screenshot(u"friendly-blocked"_s);
}

TEST_F(FriendlyFlowTest, TheScreenStaysBlockedUntilTheSquadIsReadOrCannotBe) {
    StartWith(Available);
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال بررسی بازی دوستانه"_s);
    // A squad that cannot be read does not stop the friendly; the flow goes on to the payment.
    http.Refuse(u"internal_error"_s);
    EXPECT_TRUE(IsPaying());
}

TEST_F(FriendlyFlowTest, StartersWhoAverageBelowFortyNeedAConfirmation) {
    // Bench players are left out of the average: (50 + 30) / 2 = 40 passes, though counting the
    // bench's 0 would give 26. With 29 it is 39.5, which asks for confirmation and is shown
    // rounded down as 39.
    const QString squad = uR"({"players":[{"squad_role":"lineup","energy":50},{"squad_role":"lineup","energy":%1},
        {"squad_role":"bench","energy":0}]})"_s;
    StartWith(Available);
    http.Answer(squad.arg(30));
    EXPECT_TRUE(IsPaying());

    StartWith(Available);
    http.Answer(squad.arg(29));
    EXPECT_TRUE(TextOf(u"ConfirmPopup"_s).contains(u"(39٪)"));
    Screenshot(u"friendly-tired"_s);
    EXPECT_EQ(http.Unanswered(), 0);
    DoubleTap(u"ConfirmPopup/confirm"_s);
    EXPECT_TRUE(IsPaying());
    EXPECT_EQ(http.Unanswered(), 1);
}

TEST_F(FriendlyFlowTest, TheLastFriendlyAtItsPriceWarnsOfTheNext) {
    // The warning needs a next price and a match that reaches the tier at 10: 8 played makes this
    // the ninth, so no warning, while 9 or 11 played warns. The warning case must stay last,
    // because its popup is read after the loop.
    const std::pair<QString, bool> cases[] = {
        {uR"("matches_played":8,"next_tier_price":2500000)"_s, false},
        {uR"("matches_played":9)"_s, false},
        {uR"("matches_played":11,"next_tier_price":2500000)"_s, true},
        {uR"("matches_played":9,"next_tier_price":2500000)"_s, true},
    };
    for (const auto& [tier, warns] : cases) {
        StartWith(uR"({"available":true,"price":50,"currency_code":"cash","next_tier_at":10,%1})"_s.arg(tier));
        http.Answer(BareDocument);
        EXPECT_EQ(IsPaying(), !warns) << tier.toStdString();
    }
    // The 2,500,000 is shortened to 2.5 million and shown with its decimal parts swapped, as 5.2.
    EXPECT_EQ(
        Alert(),
        u"این آخرین بازی دوستانه با قیمت 50 است.\nاز بازی بعد قیمت به 5.2 میلیون افزایش می‌یابد."_s);
    Screenshot(u"friendly-price"_s);
    DoubleTap(u"okay"_s);
    EXPECT_TRUE(IsPaying());
    EXPECT_EQ(http.Unanswered(), 1);
}

TEST_F(FriendlyFlowTest, ARefusedStartLeadsToItsRemedy) {
    const auto& offers = Provide<IShortfallOffers, ShortfallOffers>();
    StartUntilThePayment();
    // The shortfall offer waits until the alert is acknowledged, and its key carries the team's
    // id.
    http.Refuse(u"insufficient_funds"_s);
    Tap(u"okay"_s);
    EXPECT_THAT(offers.contextKeys, ElementsAre(u"friendly_shortfall:T:current"_s));

    StartUntilThePayment();
    http.Answer(uR"({"code":"friendly_lineup_incomplete","details":{"blockers":[{"reason":"missing"}]}})"_s, 409);
    EXPECT_EQ(Alert(), NotReady + u":\n1 جایگاه ترکیب خالی است"_s);
    EXPECT_FALSE(Find(u"LoadingPopup"_s));
}

TEST_F(FriendlyFlowTest, TheMatchupHidesAbsentCoachesAndNeedsAnIdToStart) {
    StartUntilThePayment();
    // The opponent has a coach's name but no has_coach flag, and the flag decides, so the name
    // stays hidden. The answer also holds no match id, so tapping start sends nothing and leaves
    // the popup open.
    http.Answer(uR"({"my_team":{"name":"شاهین","has_coach":true,"coach_name":"آرش"},
        "opponent":{"name":"ستارگان همیشه درخشان کویر مرکزی","coach_name":"ربات"}})"_s);
    EXPECT_EQ(TextOf(u"myTeam/coach"_s), u"آرش"_s);
    EXPECT_EQ(TextOf(u"otherTeam/coach"_s), u""_s);

    Tap(u"startMatch"_s);
    EXPECT_TRUE(Find(u"StartFriendlyMatchPopup"_s));
    EXPECT_EQ(http.Unanswered(), 0);
}

TEST_F(FriendlyFlowTest, APaidFriendlyIsResumedAndAskedForThreeTimesAtMost) {
    // The same reason without an id gives a plain alert in an earlier test; with the id the flow
    // goes straight to watching that match.
    StartWith(uR"({"unavailable_reason":"in_progress","in_flight_friendly_id":"F"})"_s);
    // These are the button texts after each refusal: retry, retry, then a plain okay that ends the
    // asking after the third request.
    for (const QString& button : {u"تلاش دوباره"_s, u"تلاش دوباره"_s, u"باشه"_s}) {
        EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/friendly-matches/F/watch"_s);
        http.Refuse(u"friendly_simulation_pending"_s);
        EXPECT_EQ(TextOf(u"okay"_s), button);
        Tap(u"okay"_s);
    }
    EXPECT_FALSE(popups->HasOpenPopups());

    FriendlyMatchLauncher::Watch(u"F"_s);
    http.Answer(uR"({"events":[null]})"_s);
    EXPECT_EQ(Alert(), u"گزارش این بازی دوستانه در دسترس نیست"_s);
}

TEST_F(FriendlyFlowTest, TheResultShowsOnceWhenItsOwnViewerCloses) {
    const auto& detector = Provide<IContextualOfferDetector, OfferDetector>();
    // Nothing shows until the viewer of match F closes. Another match's closing is ignored, and a
    // second closing of F finds nothing left to show. With no gains, the result is a plain alert.
    FriendlyResultPresenter::ShowAfterPlayback({.friendlyMatchId = u"F"_s, .opponentGoals = 2});
    CloseViewer(u"other"_s);
    EXPECT_FALSE(popups->HasOpenPopups());

    CloseViewer(u"F"_s);
    CloseViewer(u"F"_s);
    EXPECT_EQ(Alert(), u"بازی دوستانه: باخت 2 – 0"_s);
    EXPECT_FALSE(Find(u"UpgradePlayersPopup"_s));
    EXPECT_THAT(detector.friendlies, ElementsAre(u"F"_s));
}

TEST_F(FriendlyFlowTest, GainsAreListedOverTheInjuries) {
    // Of the four gains, the zero and the null are dropped, leaving rows player0 and player1. The
    // one named "gone" is missing from the squad, so his row stays but has no photo.
    auto report = Json::Parse<FriendlyWatchDto>(uR"({"my_goals":3,"opponent_goals":1,"my_team":{"team_instance_id":"T"},
        "power_gains":[{"player_instance_id":"a","name":"کاوه فر","power_before":72,"power_after":72.44,"gain":0.44},
                       {"player_instance_id":"b","gain":0},null,{"player_instance_id":"gone","gain":1}]})"_s);
    FriendlyResultPresenter::Show(report);
    http.Answer(uR"({"players":[{"instance_id":"a","name":"N","image_url":"/faces/"}]})"_s);
    Await(u"player1"_s);

    const auto photoOf = [&](const QString& row) {
        return Find(row)->property("player").value<PlayerHolder>().photoUrl;
    };
    EXPECT_TRUE(TextOf(u"UpgradePlayersPopup"_s).startsWith(u"برد 1 – 3"));
    // The name comes from the report, the photo from the squad, and 72.44 is cut to one decimal
    // and shown as 4.72.
    EXPECT_EQ(TextOf(u"player0"_s), u"کاوه فر\n72\n4.72"_s);
    EXPECT_EQ(photoOf(u"player0"_s), u"/faces/N.png"_s);
    EXPECT_EQ(photoOf(u"player1"_s), u""_s);
    EXPECT_FALSE(Find(u"player2"_s) || Find(u"AlertPopup"_s));

    // Dropping the held squad makes the second Show ask for it again. That answer arrives after
    // the gains popup has gone, and must leave the injuries alert beneath it untouched.
    Reset();
    report.opponentGoals = 3;
    report.injuries = {{.name = u"Leo 10"_s, .matchesOut = 2}, {.name = u"سام نوری"_s, .matchesOut = 1}};
    FriendlyResultPresenter::Show(report);
    Tap(u"UpgradePlayersPopup/confirm"_s);
    AwaitGone(u"UpgradePlayersPopup"_s);
    ProcessEvents();
    http.Answer(uR"({"players":[{"instance_id":"a","name":"N","image_url":"/faces/"}]})"_s);
    EXPECT_EQ(Alert(), u"بازی دوستانه: مساوی 3 – 3\n\nمصدوم شدند:\nLeo 10: 2 بازی\nسام نوری: 1 بازی"_s);
    Screenshot(u"friendly-injuries"_s);
}

} // namespace
