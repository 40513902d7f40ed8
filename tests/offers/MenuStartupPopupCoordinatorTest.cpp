/*
 * Runs the menu's start-up popup flow against a scripted server and store, and checks which popups
 * come, in which order, and what a failed step changes. Each test builds a
 * MenuStartupPopupCoordinator, and Drive then answers its requests and closes its popups until the
 * flow is finished. The fixture writes each popup's name into shown as it closes, and the tests
 * compare that list. What has been shown is remembered from one coordinator to the next, so a test
 * that runs several needs a new offer code for each or must expect fewer popups.
 */
#include "offers/startup/MenuStartupPopupCoordinator.h"

#include "market/MarketOffersFixture.h"
#include "market/offers/IMarketOffersPopup.h"
#include "offers/OfferFixtures.h"
#include "shop/purchases/PendingIapPurchaseStorage.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/rewards/MatchRewardsController.h"
#include "team/seams/IContextualOfferDetector.h"
#include "ui/popups/InfoPopup.h"

#include <QPointer>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The market's popup, as the market would open it.
struct MarketPopupStandIn final : IMarketOffersPopup {
    // The title tells this popup from the other InfoPopups: the fixture notes it as "InfoPopup
    // market".
    Popup* Open(MarketOffersState& /*state*/) override { return PopupManager::Show<InfoPopup>(u"market"_s, QString()); }
};

/// Notes each run, and fails it while told to.
struct NotedDetector final : IContextualOfferDetector {
    Task<> RefreshAndPresentAsync(std::shared_ptr<TeamManagementPageDto> /*hub*/) override {
        // Counted before the throw, so a failing run counts as well and the tests can expect one
        // run either way.
        ++runs;
        if (fails) {
            // Thrown inside a coroutine, so it reaches whoever awaits the Task instead of leaving
            // the call itself.
            throw std::runtime_error("detection broke");
        }
        co_return;
    }
    Task<> OnLeagueInjuryAsync(QString, QString, QStringList) override { co_return; }
    Task<> OnFriendlyResultAsync(FriendlyWatchDto) override { co_return; }

    int runs = 0;
    bool fails = false;
};

/// The shop's one limited offer under that code, running for six hours more.
QString LimitedOffers(const QString& code) {
    // arg replaces every %1, so the code "all" gives the product "P_all" and the package
    // "pkg-all".
    return uR"({"server_time":"2026-03-01T12:00:00Z","offers":[{"code":"%1","name":"پیشنهاد آخر هفته",)"
           R"("package_type":"limited_offer","cost":{"iap_product_id":"P_%1"},"shop_package_id":"pkg-%1",)"
           R"("starts_at":"2026-03-01T11:00:00Z","expires_at":"2026-03-01T18:00:00Z",)"
           R"("items":[{"currency_code":"COIN","amount":2500}]}]})"_s.arg(code);
}

// The title is taken by value so that the coroutine's frame owns it, however late the body runs.
Task<Popup*> OpenInfo(QString title) {
    co_return PopupManager::Show<InfoPopup>(title, QString());
}

const QString Rewards = uR"({"claims":[{}],"total_rewards":[{"currency_code":"COIN","amount":20}]})"_s;
const QString Allowed = uR"({"allowed":true,"presentation_id":"pres-1","server_time":"2026-03-01T12:00:00Z"})"_s;

class MenuStartupPopupCoordinatorTest : public OffersFixture {
protected:
    MenuStartupPopupCoordinatorTest() {
        ServiceLocator::Register<IMarketOffersPopup>(std::make_unique<MarketPopupStandIn>());
        ServiceLocator::Register<IContextualOfferDetector>(std::make_unique<NotedDetector>());
        // Each popup as it closes, which is the order in which they open while they come one at a time; a popup
        // that opens over another shows as "together".
        QObject::connect(&*popups, &PopupManager::stackChanged, [this] {
            Popup* const top = popups->GetPopup<Popup>();
            // A change that leaves no popup, or the same one, on top is passed over; otherwise a
            // popup would get a second OnClosed handler and be listed twice.
            if (!top || top == _last) {
                return;
            }
            // The earlier popup is still open while the next is on top. The extra entry makes the
            // comparison with the expected list fail.
            if (_last && !_last->IsClosed()) {
                shown.append(u"together"_s);
            }
            _last = top;
            top->OnClosed([this, popup = QPointer(top)] {
                const auto* info = qobject_cast<const InfoPopup*>(popup);
                // Several popups of these tests are InfoPopups, so the class name alone would not
                // tell them apart.
                shown.append(info ? u"InfoPopup "_s + info->Title()
                                  : QString::fromLatin1(popup->metaObject()->className()));
            });
        });
    }

    // The cast holds because the constructor registers a NotedDetector under this interface;
    // registering another kind would break it.
    NotedDetector& Detector() { return static_cast<NotedDetector&>(ServiceLocator::Find<IContextualOfferDetector>()); }

    /// A purchase paid in the store and never verified, and special offers of the market.
    void PrepareEverything() {
        // This purchase is what brings the PurchaseResultPopup, and the market's offers bring the
        // market's popup. A test that leaves this method out gets neither at start-up.
        PendingIapPurchaseStorage::Save(
            {.store = IapStore::Myket, .productId = u"P_pa"_s, .purchaseToken = u"token-pa"_s}, u"pa"_s, std::nullopt);
        market.Replace(u"T"_s, u"L"_s, Json::Parse<BuyListDto>(BuyList({Discount})));
    }

    /// Answers each waiting request by the end of its path, a status of 0 for a lost one.
    void AnswerWaiting(const QMap<QString, std::pair<QString, int>>& answers) {
        // An answer may lead to further requests at once, and the loop takes those too.
        while (http.Unanswered() > 0) {
            // Requests are answered oldest first, so the next one sits just after those answered:
            // of 5 requests with 2 waiting, it is at index 3.
            const QString url = http.requests.at(http.requests.size() - http.Unanswered()).url;
            // A request that matches no entry gets an empty 404, so nothing is left waiting.
            std::pair<QString, int> answer(QString(), 404);
            for (const auto& [end, given] : answers.asKeyValueRange()) {
                if (url.endsWith(end)) {
                    answer = given;
                }
            }
            http.Answer(answer.first, answer.second);
        }
    }

    /// Answers the requests and closes each popup as it comes, until the start-up has run its course.
    void Drive(const MenuStartupPopupCoordinator& startup, const QMap<QString, std::pair<QString, int>>& answers) {
        // The condition does the work itself: each time it is checked it answers what waits and
        // closes the top popup, which lets the flow take its next step.
        Await(u"the start-up's end"_s, [&] {
            AnswerWaiting(answers);
            // A popup that is already closing is left alone, so Close is not called on it again at
            // the next check.
            if (Popup* top = popups->GetPopup<Popup>(); top && !top->IsClosing()) {
                top->Close();
            }
            // Both are needed: the flow can be finished while a popup it queued is still open, and
            // between two steps there may be no popup at all.
            return startup.IsStartupFinished() && !popups->HasOpenPopups();
        });
    }

    /// A server that grants everything, with a limited offer of that code. A code shown once stays shown in the run.
    static QMap<QString, std::pair<QString, int>> Granting(const QString& offerCode) {
        return {
            {u"/limited-offers"_s, {LimitedOffers(offerCode), 200}},
            {u"/match-rewards/claim"_s, {Rewards, 200}},
            {u"/iap/verify"_s, {Verified(1500), 200}},
            {u"/shop/packages"_s, {uR"({"packages":[]})"_s, 200}},
            {u"/presentations"_s, {Allowed, 200}},
        };
    }

    // These initializers run after OffersFixture has registered the queue, the offers and the
    // shop, and before this class's constructor body.
    MatchRewardsService& rewardsService = Register<MatchRewardsService>();
    MarketOffersState& market = Register<MarketOffersState>();
    QStringList shown;

private:
    // A QPointer turns null when its popup is deleted, so a new popup at the same address is not
    // taken for the old one.
    QPointer<Popup> _last;
};

TEST_F(MenuStartupPopupCoordinatorTest, ThePopupsComeOneAtATimeInTheirOrderAndAFailedStepLetsTheLaterOnesCome) {
    struct Case {
        QString name;
        /// The answers that differ from those of a server that grants everything.
        QMap<QString, std::pair<QString, int>> answers;
        bool detectorFails = false;
        QStringList shown;
        QString warning;
    };
    // The full order of the flow. The cases that lose a popup expect the rest in this same order.
    const QStringList everything{u"PurchaseResultPopup"_s, u"MatchRewardsPopup"_s, u"InfoPopup market"_s,
                                 u"LimitedOfferPopup"_s};
    const QList<Case> cases{
        {.name = u"all"_s, .answers = {}, .shown = everything},
        // The purchase stays unverified, and its popup says so.
        {.name = u"verification"_s, .answers = {{u"/iap/verify"_s, {QString(), 0}}}, .shown = everything},
        {.name = u"rewards"_s,
         .answers = {{u"/match-rewards/claim"_s, {u"{}"_s, 500}}},
         .shown = {u"PurchaseResultPopup"_s, u"InfoPopup market"_s, u"LimitedOfferPopup"_s},
         .warning = u"[MenuStartupPopupCoordinator] Match rewards skipped: "_s},
        {.name = u"offers"_s,
         .answers = {{u"/limited-offers"_s, {QString(), 0}}},
         .shown = everything.mid(0, 3),
         .warning = u"[ShopService] Limited offers refresh failed"_s},
        {.name = u"refused"_s,
         .answers = {{u"/presentations"_s, {uR"({"allowed":false,"reason":"cap"})"_s, 200}}},
         .shown = everything.mid(0, 3)},
        {.name = u"detector"_s,
         .answers = {},
         .detectorFails = true,
         .shown = everything,
         .warning = u"[MenuStartupPopupCoordinator] Startup popup flow failed: detection broke"_s},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // This also drops the "InfoPopup later" that the check at the end of the previous case
        // leaves behind.
        shown.clear();
        http.requests.clear();
        log.lines.clear();
        // The market's popup comes once for the same session, as the test of the app's return
        // shows, so each case begins with a new one.
        market.ResetSession();
        Detector().runs = 0;
        Detector().fails = test.detectorFails;
        PrepareEverything();
        // The case's name serves as the offer's code, because a code shown in an earlier case
        // would not be shown again.
        QMap<QString, std::pair<QString, int>> answers = Granting(test.name);
        // Inserting one map into another replaces the values of equal keys, so the case's answer
        // wins over the granting one.
        answers.insert(test.answers);

        MatchRewardsController rewards;
        const MenuStartupPopupCoordinator startup(&rewards);
        Drive(startup, answers);
        EXPECT_THAT(shown, ElementsAreArray(test.shown));
        // The detector runs once in every case, whichever step before it failed.
        EXPECT_EQ(Detector().runs, 1);
        if (!test.warning.isEmpty()) {
            EXPECT_TRUE(log.Contains(test.warning));
        }
        // Whatever failed, the queue is open again.
        const Outcome<bool> later = queue.EnqueueAsync(u"later"_s, 0, [] { return OpenInfo(u"later"_s); });
        Await(u"InfoPopup"_s);
        // The outcome is ready once the popup has closed, so the closing comes before Get.
        popups->CloseAllPopups();
        EXPECT_TRUE(later.Get());
    }
}

TEST_F(MenuStartupPopupCoordinatorTest, WithoutTheRewardsTheMarketFollowsAndTheLimitedOfferComesOnceInARun) {
    PrepareEverything();
    // The second pass expects nothing: the purchase is dealt with, the market's popup has come and
    // the code "once" was shown in the first. PrepareEverything is not called again in between.
    for (const QStringList& expected :
         {QStringList{u"PurchaseResultPopup"_s, u"InfoPopup market"_s, u"LimitedOfferPopup"_s}, QStringList()}) {
        shown.clear();
        http.requests.clear();
        const MenuStartupPopupCoordinator startup(nullptr);
        Drive(startup, Granting(u"once"_s));
        EXPECT_THAT(shown, ElementsAreArray(expected));
        // Without a controller the claim must not even be sent; a missing popup alone would not
        // prove that.
        EXPECT_TRUE(std::ranges::none_of(
            http.requests, [](const HttpRequest& request) { return request.url.endsWith(u"/match-rewards/claim"); }));
    }
    EXPECT_EQ(Detector().runs, 2);
}

TEST_F(MenuStartupPopupCoordinatorTest, WhatOtherScreensQueueMeanwhileWaitsForTheMarketsOffers) {
    PrepareEverything();
    MatchRewardsController rewards;
    const MenuStartupPopupCoordinator startup(&rewards);
    // Queued while the start-up still holds the queue. Its priority of 0 puts it ahead of the
    // limited offer, but not ahead of the market's popup.
    const Outcome<bool> shortfall = queue.EnqueueAsync(u"shortfall"_s, 0, [] { return OpenInfo(u"shortfall"_s); });
    Drive(startup, Granting(u"meanwhile"_s));
    EXPECT_THAT(shown, ElementsAre(u"PurchaseResultPopup"_s, u"MatchRewardsPopup"_s, u"InfoPopup market"_s,
                                   u"InfoPopup shortfall"_s, u"LimitedOfferPopup"_s));
    EXPECT_TRUE(shortfall.Get());
}

TEST_F(MenuStartupPopupCoordinatorTest, OnlyAFinishedStartupRefreshesOnTheAppsReturnAndTheMarketsPopupComesOnce) {
    MatchRewardsController rewards;
    const MenuStartupPopupCoordinator startup(&rewards);
    // The events are processed before returning, so a refresh set off by the return has had its
    // chance to run when the caller checks.
    const auto returnToTheApp = [this] {
        application.SetInBackground(true);
        application.SetInBackground(false);
        ProcessEvents();
    };
    // With this request unanswered the start-up cannot finish, which makes the return that follows
    // an early one.
    Await(u"the limited offers' request"_s, [this] { return http.Unanswered() > 0; });
    returnToTheApp();
    EXPECT_EQ(Detector().runs, 0);

    Drive(startup, Granting(u"focus"_s));
    EXPECT_EQ(Detector().runs, 1);
    // Neither a purchase nor market offers were prepared, so two of the usual four popups are
    // absent.
    EXPECT_THAT(shown, ElementsAre(u"MatchRewardsPopup"_s, u"LimitedOfferPopup"_s));

    // Special offers that came meanwhile.
    shown.clear();
    market.Replace(u"T"_s, u"L"_s, Json::Parse<BuyListDto>(BuyList({Discount})));
    Register<LeaguesService>();
    for (int times = 0; times < 2; ++times) {
        returnToTheApp();
        // With no answers given, each request gets the 404. The market's popup comes from the
        // offers put into the state above.
        Drive(startup, {});
    }
    EXPECT_THAT(shown, ElementsAre(u"InfoPopup market"_s));
    // One run from the start-up and one from each of the two returns.
    EXPECT_EQ(Detector().runs, 3);
}

TEST_F(MenuStartupPopupCoordinatorTest, LeavingTheMenuWhilePurchasesAreRecoveredEndsTheStartupQuietlyAndOpensTheQueue) {
    // The store's start stays unanswered, which keeps the recovery of purchases under way while
    // the coordinator is destroyed.
    store.initialize = StoreScript::Answer::Hold;
    PrepareEverything();
    MatchRewardsController rewards;
    {
        // The inner scope stands for the menu's life: its end destroys the coordinator in the
        // middle of the flow, while the controller it points to lives on.
        const MenuStartupPopupCoordinator startup(&rewards);
        Await(u"the store's start"_s, [this] {
            AnswerWaiting(Granting(u"leaving"_s));
            return store.calls.contains(u"initialize"_s);
        });
    }
    // The verification that had begun is still told, to nobody.
    Await(u"the verification"_s, [this] { return http.Unanswered() > 0; });
    AnswerWaiting(Granting(u"leaving"_s));
    const Outcome<bool> later = queue.EnqueueAsync(u"later"_s, 0, [] { return OpenInfo(u"later"_s); });
    Await(u"InfoPopup"_s);
    popups->CloseAllPopups();
    EXPECT_TRUE(later.Get());
    // A single entry shows both that the queue was released and that the abandoned flow opened no
    // popup of its own.
    EXPECT_THAT(shown, ElementsAre(u"InfoPopup later"_s));
    EXPECT_EQ(Detector().runs, 0);
    // Leaving is no failure, so unlike a broken detector it must not be logged as one.
    EXPECT_FALSE(log.Contains(u"[MenuStartupPopupCoordinator]"_s));
}

} // namespace
