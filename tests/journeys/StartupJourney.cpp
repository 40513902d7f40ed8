#include "foundation/analytics/IFirebaseService.h"
#include "foundation/http/GuestDeviceIdentity.h"
#include "foundation/http/HttpManager.h"
#include "foundation/services/StartupParticipants.h"
#include "foundation/store/Keys.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "journeys/Journey.h"
#include "support/FullDisk.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/PopupManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

using devserver::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class StartupJourney : public Journey {
protected:
    // The alert is known by its text, so a start halted for another reason, such as a full disk,
    // does not pass for a lost connection.
    void Retry() {
        AwaitText(u"AlertPopup"_s, u"خطا در اتصال به سرور بازی"_s);
        Tap(u"AlertPopup/okay"_s);
    }

    // Answers for the same path are used up in the order they were laid, one for each request,
    // after which the server answers for itself.
    void AnswerOnce(const QString& path, const QByteArray& body, int status = 200) {
        server.Override({}, path, Response{.status = status, .body = body});
    }
};

TEST_F(StartupJourney, SignsInAsGuestOnlyAtTheFirstLaunch) {
    Wallet() = {.coins = 1250, .cash = 2'500'000'000};
    // The held answer keeps the start at 60% for as long as the text and the screenshots need;
    // Release lets it go on.
    server.Override({}, u"/game-configs"_s, devserver::Hold());
    Launch();
    AwaitText(u"SplashLoadingPopup"_s, u"در حال دریافت دیتا های بازی ...... 60%"_s);
    ScreenshotTallToo(u"splash"_s);
    server.Release();

    AwaitText(u"header/coins"_s, u"1250"_s);
    EXPECT_EQ(TextOf(u"header/cash"_s), u"5.2 میلیارد"_s);
    EXPECT_EQ(DataManager::Get<PlayerId>(), Coach().id);
    EXPECT_THAT(DataManager::Get<ReportedDesignEvents>(), Contains(u"startup:7_completed"_s));
    // The device identity and the refresh token stand for the player's account, so neither may be
    // written to the log.
    for (const QString& secret : {GuestDeviceIdentity::Current(), DataManager::Get<RefreshToken>()}) {
        EXPECT_FALSE(log.Contains(secret)) << secret.toStdString();
    }
    ScreenshotTallToo(u"menu"_s);

    // The first run's event is wiped, or it would still be in the list and hide whether the second
    // launch reports it again.
    DataManager::Set<ReportedDesignEvents>({});
    // With its access tokens expired, the second launch must get in without another guest sign-in,
    // so the count stays at 1.
    server.ExpireAccessTokens();
    LaunchToMenu();
    EXPECT_EQ(server.Count(u"POST"_s, u"/auth/guest"_s), 1);
    EXPECT_THAT(DataManager::Get<ReportedDesignEvents>(), Not(Contains(u"startup:7_completed"_s)));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartupJourney, NamesThePlayerToMessagingAndGoesOnWithoutBillingOrAnAdPolicy) {
    // Notes the calls in the order they come, and reports itself as not ready, which must not hold
    // up the start.
    struct Messaging final : IFirebaseService {
        Task<bool> Initialization() override { co_return false; }
        bool IsReady() const override { return false; }
        void SetUserId(const QString& id) override { calls.append(u"user "_s + id); }
        void RegisterPushForCurrentUser(bool isNew) override { calls.append(isNew ? u"push new"_s : u"push"_s); }
        QStringList calls;
    };
    struct BrokenBilling final : IStoreBilling {
        Task<IapInitializationResult> InitializeAsync(CancellationToken) override { throw std::runtime_error("down"); }
    };
    struct StrictAds final : IAdPolicy {
        bool ApplyPolicy(const JsonValue&) override { return false; }
    };
    ServiceLocator::Register<IFirebaseService>(std::make_unique<Messaging>());
    ServiceLocator::Register<IAdPolicy>(std::make_unique<StrictAds>());
    // The ad policy is refused, yet the entry after it must still be applied: its amount of 7 is
    // read back as NewLeagueFee.
    AnswerOnce(u"/game-configs"_s, R"([{"key":"ad_policy"},{"key":"contract_signing_fee","value":{"amount":7}}])");

    Launch();
    // The game's own billing is in place by now, and the new player's sign-in under way: this one takes its place.
    ServiceLocator::Register<IStoreBilling>(std::make_unique<BrokenBilling>());
    Await(u"Menu"_s);
    // The cast holds because a Messaging was registered above. The empty user comes from before
    // the sign-in, the coach's id after it, and the push is marked new because this player has
    // just been made.
    EXPECT_THAT(static_cast<Messaging&>(ServiceLocator::Find<IFirebaseService>()).calls,
                ElementsAre(u"user "_s, u"user "_s + Coach().id, u"push new"_s));
    EXPECT_TRUE(log.Contains(u"[IAP] Startup initialization failed: down"_s));
    EXPECT_TRUE(log.Contains(u"[Splash] Invalid ad_policy"_s));
    EXPECT_EQ(DataManager::Get<NewLeagueFee>(), 7);
}

TEST_F(StartupJourney, RetriesOnceTheServerIsBack) {
    server.Stop();
    Launch();
    Await(u"AlertPopup"_s);
    // A tap beside the alert must not dismiss it, as Retry still needs its button.
    TapBackground();
    ScreenshotTallToo(u"connection-alert"_s);
    Retry();

    Await(u"AlertPopup"_s);
    // The server comes back while the alert is up, so it is the next Retry that can reach it.
    server.Listen();
    Retry();
    Await(u"Menu"_s);
}

TEST_F(StartupJourney, AnAnswerItCannotUseIsAskedForAgainAndStoresNothing) {
    // Five useless answers cost five retries. The first has no tokens, the next two lack the
    // progression or the wallet's entries, then come a 202 and a web page in place of JSON. The
    // support id S and the player id p inside them must not be stored, which is checked after the
    // first and the third.
    AnswerOnce(u"/auth/guest"_s, R"({"tokens":{},"support_id":"S"})");
    AnswerOnce(u"/player/profile"_s, R"({"player":{"id":"p"},"wallet":{"entries":[]}})");
    AnswerOnce(u"/player/profile"_s, R"({"player":{"id":"p","progression":{}},"wallet":{}})");
    AnswerOnce(u"/game-configs"_s, "[]", 202);
    AnswerOnce(u"/me/team-instance"_s, "<html>Sign in to the Wi-Fi</html>");
    Launch();

    Await(u"AlertPopup"_s);
    EXPECT_EQ(DataManager::Get<SupportId>(), u""_s);
    Retry();
    Retry();
    Await(u"AlertPopup"_s);
    EXPECT_EQ(DataManager::Get<PlayerId>(), u""_s);
    Retry();
    Retry();
    Retry();
    Await(u"Menu"_s);
}

TEST_F(StartupJourney, ALargeAnswerIsJudgedAsAShortOneIs) {
    // The filler alone is LargeBody characters long, which puts the whole answer above that size.
    // It leaves the object open after a comma, so each answer below supplies the remaining members
    // and the closing brace.
    const QByteArray padding = R"({"padding":")" + QByteArray(HttpManager::LargeBody, 'x') + R"(",)";
    AnswerOnce(u"/player/profile"_s, padding + R"("player":{"id":"p"},"wallet":{"entries":[]}})");
    // The first answer lacks the progression and costs one Retry; this one is complete. The id p
    // can only come from here, as the server's own coach has another.
    AnswerOnce(u"/player/profile"_s, padding + R"("player":{"id":"p","progression":{}},"wallet":{"entries":[]}})");
    Launch();
    Retry();
    Await(u"Menu"_s);
    EXPECT_EQ(DataManager::Get<PlayerId>(), u"p"_s);
}

TEST_F(StartupJourney, AFullDiskAtTheFirstStartSignsNobodyInUntilTheDeviceIdIsKept) {
    // Held in an optional so that reset can end the full disk in the middle of the test.
    auto full = std::make_optional<FullDisk>();
    Launch();
    AwaitText(u"AlertPopup"_s, u"حافظه‌ی دستگاه پر است"_s);
    EXPECT_EQ(TextOf(u"AlertPopup/okay"_s), u"تلاش دوباره"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitText(u"AlertPopup"_s, u"حافظه‌ی دستگاه پر است"_s);
    // Two tries have failed by now, and still no account was asked for: one made for a device id
    // that was not kept would be lost at the next launch.
    EXPECT_EQ(server.Count(u"POST"_s, u"/auth/guest"_s), 0);

    full.reset();
    ScreenshotTallToo(u"full-disk-alert"_s);
    Tap(u"AlertPopup/okay"_s);
    Await(u"Menu"_s);
    EXPECT_EQ(DataManager::Get<PlayerId>(), Coach().id);
    LaunchToMenu();
    EXPECT_EQ(server.Count(u"POST"_s, u"/auth/guest"_s), 1);
}

TEST_F(StartupJourney, QuittingDuringTheAlertEndsSilently) {
    AnswerOnce(u"/auth/guest"_s, {}, 503);
    Launch();
    Await(u"AlertPopup"_s);
    // The start is still waiting for the alert's button here, and must unwind without logging an
    // error.
    Quit();
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartupJourney, AnOptionalUpdateWaitsForLater) {
    // Only forceVersion differs from the forced case below: 2 leaves the update optional, 3
    // demands it.
    server.State().update = {.lastVersion = 3, .forceVersion = 2};
    Launch();
    Tap(u"UpdatePopup/update"_s);
    TapBackground();
    ScreenshotTallToo(u"update"_s);
    EXPECT_THAT(OpenedUrls(), ElementsAre(u"bazaar://details?id=com.orvanta.kickvale"_s));
    // No team request means that the start is still waiting behind the popup, even after the store
    // was opened.
    EXPECT_EQ(server.Count({}, u"/me/team-instance"_s), 0);

    Tap(u"UpdatePopup/later"_s);
    Await(u"Menu"_s);
}

TEST_F(StartupJourney, AForcedUpdateCannotBePassed) {
    server.State().update = {.lastVersion = 3, .forceVersion = 3};
    Launch();
    AwaitText(u"UpdatePopup"_s, u"باید بازی را بروزرسانی کنید"_s);
    TapBackground();
    Tap(u"UpdatePopup/update"_s);
    EXPECT_FALSE(Find(u"UpdatePopup/later"_s));
    EXPECT_EQ(server.Count({}, u"/me/team-instance"_s), 0);
}

TEST_F(StartupJourney, TheHeaderFollowsTheWalletAndKeepsAFractionInOrder) {
    LaunchToMenu();
    // Applied while the menu is up, so the header has to change without another launch.
    WalletAnalytics::Apply(*Decimal::Parse(u"12.5"_s), 1500, {});
    // U+2068 and U+2069 isolate the number from the right-to-left text around it. The raw property
    // is read so that both are part of the comparison.
    EXPECT_EQ(Find(u"header/coins/amount"_s)->property("text").toString(), u"\u206812.5\u2069"_s);
    EXPECT_EQ(TextOf(u"header/cash"_s), u"5.1 هزار"_s);
}

TEST_F(StartupJourney, ThePagerFollowsTheBarAndTheFinger) {
    // A page counts as reached only when the animation is over and the bar agrees with the pager.
    // Pages are 384 wide, so page 2 rests at 768.
    const auto awaitPage = [this](int index) {
        Await(u"the page"_s, [index] {
            const MenuManager& menu = *MenuManager::Instance();
            return !menu.IsAnimating() && menu.Position() == index && menu.HighlightedIndex() == index;
        });
        EXPECT_EQ(Find(u"pager"_s)->property("contentX").toInt(), 384 * index);
    };
    LaunchToMenu();
    awaitPage(2);
    Tap(u"navShop"_s);
    awaitPage(0);
    // A drag of 120 is under a third of the 384 wide page and springs back; 290 is about three
    // quarters and turns to the next.
    Drag(u"pager"_s, {-120, 0});
    awaitPage(0);
    Drag(u"pager"_s, {-290, 0});
    awaitPage(1);
}

TEST_F(StartupJourney, TheWheelEscapeAndMinimisingStandInForThePhone) {
    const auto turnWheel = [this](QPoint angle) {
        for (int notch = 0; notch < 3; ++notch) {
            // An angle of 120 is one notch of a common wheel. The three events carry the times
            // 1000, 1050 and 1100, so they read as a turning wheel and not as a single instant.
            QWheelEvent wheel({192, 340}, {192, 340}, {}, angle, {}, {}, Qt::NoScrollPhase, false);
            wheel.setTimestamp(1000 + 50 * notch);
            QCoreApplication::sendEvent(&Window(), &wheel);
        }
    };
    // Closes itself on the back key, which makes the effect of Escape visible.
    struct LeavablePopup : InfoPopup {
        void OnBackKey() override { Close(); }
    };
    Tutorials() = {{u"onboarding_first_team"_s, -1}};
    LaunchToMenu();

    turnWheel({-120, 0});
    // A hundred lines are taller than the window, so the message has somewhere to scroll.
    PopupManager::Show<LeavablePopup>(QString(), u"سطر\n"_s.repeated(100));
    Await(u"the sheet to open"_s, [this] { return Find(u"InfoPopup"_s)->opacity() == 1; });
    EXPECT_EQ(Find(u"pager"_s)->property("contentX").toInt(), 2 * 384) << "only a finger moves the pager";

    // Measured in the scene, where a negative value means that the top of the text has moved above
    // the window.
    const auto messageTop = [this] { return Find(u"InfoPopup/message"_s)->mapToScene({}).y(); };
    turnWheel({0, -120});
    Await(u"the text to scroll"_s, [&] { return messageTop() < 0; });

    QTest::keyClick(&Window(), Qt::Key_Escape);
    AwaitGone(u"InfoPopup"_s);

    Window().showMinimized();
    Await(u"the background"_s, [] { return Application::Instance()->IsInBackground(); });
    Window().showNormal();
    Await(u"the foreground"_s, [] { return !Application::Instance()->IsInBackground(); });
}

} // namespace
