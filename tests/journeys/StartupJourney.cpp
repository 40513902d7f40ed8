#include "foundation/store/Keys.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "journeys/Journey.h"
#include "ui/menu/MenuManager.h"

using devserver::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class StartupJourney : public Journey {
protected:
    void Retry() {
        AwaitText(u"AlertPopup"_s, u"خطا در اتصال به سرور بازی"_s);
        Tap(u"AlertPopup/okay"_s);
    }

    void AnswerOnce(const QString& path, const QByteArray& body, int status = 200) {
        server.Override({}, path, Response{.status = status, .body = body});
    }
};

TEST_F(StartupJourney, SignsInAsGuestOnlyAtTheFirstLaunch) {
    Coach().wallet = {.coins = 1250, .cash = 2'500'000'000};
    server.Override({}, u"/game-configs"_s, devserver::Hold());
    Launch();
    AwaitText(u"SplashLoadingPopup"_s, u"در حال دریافت دیتا های بازی ...... 60%"_s);
    Screenshot(u"splash"_s);
    server.Release();

    AwaitText(u"header/coins"_s, u"1250"_s);
    EXPECT_EQ(TextOf(u"header/cash"_s), u"5.2 میلیارد"_s);
    EXPECT_EQ(DataManager::Get<PlayerId>(), Coach().id);
    EXPECT_THAT(DataManager::Get<ReportedDesignEvents>(), Contains(u"startup:7_completed"_s));
    Screenshot(u"menu"_s);

    DataManager::Set<ReportedDesignEvents>({});
    server.ExpireAccessTokens();
    LaunchToMenu();
    EXPECT_EQ(server.Count(u"POST"_s, u"/auth/guest"_s), 1);
    EXPECT_THAT(DataManager::Get<ReportedDesignEvents>(), Not(Contains(u"startup:7_completed"_s)));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartupJourney, RetriesOnceTheServerIsBack) {
    server.Stop();
    Launch();
    Await(u"AlertPopup"_s);
    TapBackground();
    Screenshot(u"connection-alert"_s);
    Retry();

    Await(u"AlertPopup"_s);
    server.Listen();
    Retry();
    Await(u"Menu"_s);
}

TEST_F(StartupJourney, AnAnswerItCannotUseIsAskedForAgainAndStoresNothing) {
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

TEST_F(StartupJourney, QuittingDuringTheAlertEndsSilently) {
    AnswerOnce(u"/auth/guest"_s, {}, 503);
    Launch();
    Await(u"AlertPopup"_s);
    Quit();
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartupJourney, AnOptionalUpdateWaitsForLater) {
    server.State().update = {.lastVersion = 3, .forceVersion = 2};
    Launch();
    Tap(u"UpdatePopup/update"_s);
    TapBackground();
    Screenshot(u"update"_s);
    EXPECT_THAT(OpenedUrls(), ElementsAre(u"bazaar://details?id=com.orvanta.kickvale"_s));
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
    WalletAnalytics::Apply(*Decimal::Parse(u"12.5"_s), 1500, {});
    EXPECT_EQ(Find(u"header/coins/amount"_s)->property("text").toString(), u"\u206812.5\u2069"_s);
    EXPECT_EQ(TextOf(u"header/cash"_s), u"5.1 هزار"_s);
}

TEST_F(StartupJourney, ThePagerFollowsTheBarAndTheFinger) {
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
    Drag(u"pager"_s, {-120, 0});
    awaitPage(0);
    Drag(u"pager"_s, {-290, 0});
    awaitPage(1);
}

} // namespace
