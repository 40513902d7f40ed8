/*
 * Drives the shop page through its view, with a scripted server, store and ad network, and checks
 * its cards, prices, purchases and free rewards. Open shows the page, answers its request for the
 * packs and waits for the cards to come in; the test then taps and answers what follows. Renew
 * replaces the page and its view but keeps the services, the recorded requests and the saved data,
 * so rounds of a loop share those. Services that a page is to use are registered before the Renew
 * that builds it.
 */
#include "shop/page/ShopPage.h"

#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "shop/FakeIapProvider.h"
#include "shop/ads/AdManager.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/LuckyWheelService.h"
#include "shop/service/ShopService.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/badges/NotificationBadgeEvent.h"

#include <QQuickItem>

using Answer = StoreScript::Answer;
using testing::ElementsAre;

namespace {

const QString PackagesPath = u"/api/v1/player/shop/packages"_s;
const QString DailyPath = u"/football-domain/daily-reward"_s;
const QString WheelPath = u"/football-domain/lucky-wheel"_s;
const QString ClaimPath = u"/football-domain/daily-reward/claim"_s;

/// A pack of the server's as JSON: `items` and `extra` are written as they stand.
QString Pack(const QString& code, int sortOrder, const QString& items, const QString& extra = {}) {
    // Pack("c1", 1, Coins(100)) gives code and name "c1", sort_order 1 and one item of 100 coins.
    // The comma before `extra` is added here. The last two values go in together, so a percent
    // sign in `items` is not taken for a place to fill.
    return uR"({"code":"%1","name":"%1","sort_order":%2,"items":[%3]%4})"_s.arg(code).arg(sortOrder).arg(
        items, extra.isEmpty() ? QString() : u","_s + extra);
}

QString Coins(int amount) {
    return uR"({"currency_code":"COIN","amount":%1})"_s.arg(amount);
}

QString Cash(int amount) {
    return uR"({"currency_code":"CASH","amount":%1})"_s.arg(amount);
}

/// Paid in the store, for that product.
QString InStore(const QString& productId, const QString& more = {}) {
    // Unlike the `extra` of Pack, `more` has to bring its own leading comma, because it is
    // appended as it stands.
    return uR"("cost":{"iap_product_id":"%1"})"_s.arg(productId) + more;
}

QString Packages(const QStringList& packs) {
    return uR"({"packages":[%1]})"_s.arg(packs.join(u','));
}

class ShopPageTest : public ScreenTest {
protected:
    ShopPageTest() { Renew(); }

    /// Shows the page, answers its request for the packs and lets the cards come in.
    void Open(const QStringList& packs) {
        // The page has to be shown first, since showing it sends the request that is answered
        // next. The second that passes covers the entrance of the cards, and it also counts for
        // countdowns.
        page->Show();
        http.AnswerTo(PackagesPath, Packages(packs));
        Pass(1s);
    }

    /// A new page in the view, as after a restart.
    void Renew() {
        // The view goes first because it holds a pointer to the page that the next line replaces.
        view.reset();
        page = std::make_unique<ShopPage>();
        view.reset(templates.Create(u"Pages/ShopPage"_s, {{u"page"_s, QVariant::fromValue(page.get())}},
                                    Window().contentItem()));
        // Puts the page beneath its siblings in the window.
        view->setZ(-1);
    }

    /// The amounts of a section's cards, in order.
    QStringList Amounts(const QString& section) const {
        QStringList amounts;
        // Counts up from pack0 until a card is missing, so the cards must be numbered without a
        // gap. A section that is not there gives an empty list.
        for (int index = 0; Find(u"%1/pack%2"_s.arg(section).arg(index)); ++index) {
            amounts.append(TextOf(u"%1/pack%2/amount"_s.arg(section).arg(index)));
        }
        return amounts;
    }

    qsizetype Asked(QStringView pathEnd) const {
        // Counts answered requests too, and since the start of the test, not since the last Renew.
        // Tests with several rounds therefore compare differences.
        return std::ranges::count_if(http.requests,
                                     [pathEnd](const HttpRequest& request) { return request.url.endsWith(pathEnd); });
    }

    // The card must be on the page, as Find gives null for one that is not.
    bool CanBuy(const QString& card) const { return Find(card + u"/buy"_s)->isEnabled(); }

    /// The daily reward, the wheel and a network whose videos are ready at once, found by a new page.
    void WithFreeRewards() {
        Register<DailyRewardService>();
        Register<LuckyWheelService>();
        // Set before the manager is built, so that the loads it starts already take no time.
        tapsell.Controls().loadTime = 0s;
        auto ads = std::make_unique<AdManager>(
            AdConfig{
                .rewardedZones = {{.zone = AdZone::DailyReward, .providers = {{AdProviderKind::Tapsell, u"daily"_s}}}}},
            u"http://ads.test"_s);
        // A failed ASSERT leaves this function alone: the test would run on without a registered
        // manager and with the old page.
        ASSERT_TRUE(ads->ApplyPolicy(JsonValue::Parse(
            uR"({"schema_version":1,"enabled":true,"mode":"priority","providers":[{"name":"tapsell","enabled":true,)"
            uR"("weight":100}],"fallback":{"on_not_ready":true,"on_load_failure":true,"on_load_timeout":true,)"
            uR"("on_show_failure":true},"load_timeout_seconds":10})"_s)));
        ServiceLocator::Register<AdManager, IAdPolicy>(std::move(ads));
        Renew();
    }

    /// Answers the two statuses; an empty one is an answer of 503.
    void AnswerFreeRewards(const QString& daily, const QString& wheel) {
        http.AnswerTo(DailyPath, daily, daily.isEmpty() ? 503 : 200);
        http.AnswerTo(WheelPath, wheel, wheel.isEmpty() ? 503 : 200);
    }

    /// Opens the page on one coin pack and answers the two statuses.
    void OpenWithFreeRewards(const QString& daily, const QString& wheel) {
        Open({Pack(u"c1"_s, 1, Coins(100))});
        AnswerFreeRewards(daily, wheel);
    }

    StoreScript store;
    IapService& iap = RegisterIapService(store);
    ShopService& shop = Register<ShopService>();
    RecordedAnalytics analytics;
    // Declared before the view and so destroyed after it, which keeps the view's pointer to the
    // page valid to the end.
    std::unique_ptr<ShopPage> page;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(ShopPageTest, TheStarterPackIsTheFirstWithAStartBadgeOrAStarterCode) {
    struct Case {
        const char* what;
        QStringList packs;
        QString starter;
        QStringList coins;
    };
    // In the last case STARTER_1 comes second in the answer but has the lower sort_order, so it is
    // the starter, and "deal" goes to the coin packs in spite of its badge. Capitals make no
    // difference: "starter" and "starter_1" are starter codes in later tests.
    const Case cases[] = {
        {"none", {Pack(u"c1"_s, 1, Coins(100))}, {}, {u"100 سکه"_s}},
        {"a coin pack with a starter badge",
         {Pack(u"c1"_s, 1, Coins(100)), Pack(u"deal"_s, 2, Coins(900), uR"("badge":"Starter Deal")"_s)},
         u"deal"_s,
         {u"100 سکه"_s}},
        {"a starter code before a start badge",
         {Pack(u"deal"_s, 2, Coins(900), uR"("badge":"START")"_s),
          Pack(u"STARTER_1"_s, 1, Cash(5) + u","_s + Coins(50))},
         u"STARTER_1"_s,
         {u"900 سکه"_s}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Renew();
        Open(test.packs);
        EXPECT_EQ(Find(u"specialPackSection"_s) != nullptr, !test.starter.isEmpty());
        EXPECT_EQ(Find(u"starterPack"_s) ? TextOf(u"starterPack/name"_s) : QString(), test.starter);
        EXPECT_EQ(Amounts(u"coinPacks"_s), test.coins);
    }
    // From here on the checks look at the page that the last round left open, whose starter holds
    // 50 coins and 5 of cash.
    EXPECT_EQ(TextOf(u"starterPack/coinAmount"_s), u"50 سکه"_s);
    // Packs without a cost have no price to show on their buttons.
    EXPECT_EQ(TextOf(u"starterPack/buy"_s), u"خرید"_s);
    EXPECT_EQ(TextOf(u"coinPacks/pack0/buy"_s), u"خرید"_s);
    Screenshot(u"shop-starter"_s);
    EXPECT_NE(TextOf(u"starterPack/cashAmount"_s), QString());
}

TEST_F(ShopPageTest, EachSectionShowsItsPacksInOrderWithThePictureOfTheirPlaceAndLeavesOutWhatWasBoughtOnce) {
    // The answer is out of order on purpose; sort_order decides. "owned" and "bought" are left out
    // because they can be bought once and already were, while "again" was bought too but may be
    // bought repeatedly. A pack without items and one with an unknown currency get no card in
    // either section.
    Open({Pack(u"c3"_s, 3, Coins(300)), Pack(u"c1"_s, 1, Coins(100)), Pack(u"c4"_s, 4, Coins(400)),
          Pack(u"c2"_s, 2, Coins(200)), Pack(u"owned"_s, 0, Coins(5), uR"("one_time_purchase":true,"owned":true)"_s),
          Pack(u"bought"_s, 0, Cash(5), uR"("one_time_purchase":true,"purchased":true)"_s),
          Pack(u"again"_s, 0, Cash(7), uR"("one_time_purchase":false,"purchased":true)"_s), Pack(u"empty"_s, 0, {}),
          Pack(u"gems"_s, 0, uR"({"currency_code":"GEM","amount":3})"_s)});

    EXPECT_THAT(Amounts(u"coinPacks"_s), ElementsAre(u"100 سکه"_s, u"200 سکه"_s, u"300 سکه"_s, u"400 سکه"_s));
    EXPECT_THAT(Amounts(u"cashPacks"_s), ElementsAre(u"7 ارز"_s));
    EXPECT_EQ(Find(u"starterPack"_s), nullptr);
    // Takes the file name from the end of the picture's address, which leaves out where the
    // pictures lie.
    const auto icon = [this](int index) {
        return Find(u"coinPacks/pack%1/icon"_s.arg(index))->property("source").toString().section(u'/', -1);
    };
    EXPECT_EQ(icon(0), u"coin-pack-1.svg"_s);
    EXPECT_EQ(icon(2), u"coin-pack-3.svg"_s);
    // Past the pictures of the page, a card keeps its own.
    EXPECT_EQ(icon(3), u"coin.svg"_s);
    Screenshot(u"shop-sections"_s);
}

TEST_F(ShopPageTest, StorePricesReplaceTheServersAndAFailedQueryFallsBackToThem) {
    // "a" has a price in the store and one from the server, "b" is unknown to the store, "c" has
    // no price from the server, "d" can be paid in the store or in coins, and "e" in cash alone.
    const QStringList packs{
        Pack(u"a"_s, 1, Coins(100), InStore(u"p_a"_s) + uR"(,"price":150000,"original_price":200000)"_s),
        Pack(u"b"_s, 2, Coins(200), InStore(u"p_b"_s) + uR"(,"price":99000,"discount_percent":30)"_s),
        Pack(u"c"_s, 3, Coins(300), InStore(u"p_c"_s)),
        Pack(u"d"_s, 4, Coins(400), uR"("cost":{"iap_product_id":"p_d","amount":700,"currency_code":"COIN"})"_s),
        Pack(u"e"_s, 5, Coins(500), uR"("cost":{"amount":50,"currency_code":"CASH"})"_s)};
    struct Case {
        const char* what;
        Answer initialize;
        QStringList prices;
    };
    // The groups of a number are expected in reverse order, so 12,000 reads 000,12. When the store
    // answers, its price replaces the server's for "a", "b" keeps the server's, and "c" and "d"
    // show dots, as the store lists no product for them. When the store fails, "d" falls back to
    // its 700 coins, and "c" still has nothing to show.
    const Case cases[] = {
        {"the store answers", Answer::Succeed, {u"000,12 ریال"_s, u"000,99 تومان"_s, u"..."_s, u"..."_s, u"50 ارز"_s}},
        {"the store fails", Answer::Fail, {u"000,150 تومان"_s, u"000,99 تومان"_s, u"..."_s, u"700 سکه"_s, u"50 ارز"_s}},
    };
    // The product p_x belongs to no pack and must not disturb the others.
    store.products = {{.productId = u"p_a"_s, .price = u"12,000 ریال"_s}, {.productId = u"p_x"_s, .price = u"1"_s}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        store.initialize = test.initialize;
        // A new service starts out with the changed script, and the Renew that follows lets the
        // page take it up.
        RegisterIapService(store);
        Renew();
        Open(packs);
        QStringList prices;
        for (int index = 0; index < packs.size(); ++index) {
            prices.append(TextOf(u"coinPacks/pack%1/buy"_s.arg(index)));
        }
        EXPECT_EQ(prices, test.prices);
        // The old price and the discount come from the server in both rounds. A pack with an old
        // price but no discount_percent gets no discount label.
        EXPECT_EQ(TextOf(u"coinPacks/pack0/originalPrice"_s), u"000,200 تومان"_s);
        EXPECT_EQ(TextOf(u"coinPacks/pack1/discount"_s), u"%30\nتخفیف"_s);
        EXPECT_EQ(Find(u"coinPacks/pack0/discount"_s), nullptr);
    }
    EXPECT_TRUE(log.Contains(u"[ShopPage] IAP price fetch failed, falling back to server prices: "_s));
    Screenshot(u"shop-prices"_s);
}

TEST_F(ShopPageTest, ShowingAgainReportsTheOpeningButLoadsOnceAndAFailedLoadWaitsForTheNextShowing) {
    page->Show();
    // The first load fails. The page does not ask again by itself but with the next showing, where
    // the loading panel takes the place of the error.
    http.Answer(u""_s, 503);
    EXPECT_NE(Find(u"errorPanel"_s), nullptr);
    Screenshot(u"shop-error"_s);
    page->Hide();
    page->Show();
    EXPECT_NE(Find(u"loadingPanel"_s), nullptr);
    EXPECT_EQ(Find(u"errorPanel"_s), nullptr);
    http.AnswerTo(PackagesPath, Packages({Pack(u"c1"_s, 1, Coins(100))}));
    EXPECT_EQ(Find(u"loadingPanel"_s), nullptr);
    page->Hide();
    page->Show();
    // Three showings make three reports of an opening but two requests: the first failed, the
    // second loaded the packs, and the third found them loaded.
    EXPECT_EQ(Asked(PackagesPath), 2);
    EXPECT_EQ(analytics.Named(u"store_open"_s).size(), 3);
}

TEST_F(ShopPageTest, APurchaseEndsInItsPopupAndAVerifiedOneTimePackLeavesThePageForGood) {
    struct Case {
        const char* what;
        Answer purchase;
        std::pair<QString, int> verification;
        /// The popup's message, and whether it has the success look; none for no popup.
        std::optional<std::pair<QString, bool>> popup;
        bool cardStays;
    };
    // A cancelled purchase ends without a popup. One that was paid but could not be verified has
    // the success look, with a text that it will be applied later, and its card stays. The
    // verified case stands last, as the one that takes the card away.
    const Case cases[] = {
        {"cancelled", Answer::Cancel, {}, std::nullopt, true},
        {"failed", Answer::Fail, {}, std::pair(u"The store is unavailable."_s, false), true},
        {"not verified yet",
         Answer::Succeed,
         {u""_s, 500},
         std::pair(u"خرید ثبت شد و پس از تایید به حساب شما اعمال می‌شود."_s,
                   true),
         true},
        {"verified", Answer::Succeed, {Verified(1500), 200}, std::pair(u"خرید با موفقیت انجام شد!"_s, true), false},
    };
    const QString once = Pack(u"once"_s, 1, Cash(5), InStore(u"p_once"_s, uR"(,"one_time_purchase":true)"_s));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        store.purchase = test.purchase;
        Renew();
        Open({once});
        Tap(u"cashPacks/pack0/buy"_s);
        // An empty text with status 0 stands for a purchase that never reaches verification. The
        // unverified case has an empty text as well, so the status has to be looked at too.
        if (!test.verification.first.isEmpty() || test.verification.second != 0) {
            http.AnswerTo(u"/packages/once/iap/verify", test.verification.first, test.verification.second);
        }
        if (test.popup) {
            AwaitText(u"PurchaseResultPopup"_s, test.popup->first);
            EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"5 ارز"_s);
            EXPECT_NE(
                Find(test.popup->second ? u"PurchaseResultPopup/successIcon"_s : u"PurchaseResultPopup/failIcon"_s),
                nullptr);
            if (!test.cardStays) {
                Screenshot(u"shop-bought-once"_s);
                // The verified purchase reloads the packs, and the server still lists this one.
                http.AnswerTo(PackagesPath, Packages({once, Pack(u"c1"_s, 2, Coins(100))}));
            }
            Tap(u"PurchaseResultPopup/okay"_s);
            AwaitGone(u"PurchaseResultPopup"_s);
        } else {
            EXPECT_FALSE(popups->HasOpenPopups());
        }
        // In the verified case the card stays away even though the reloaded list still contains
        // the pack.
        EXPECT_EQ(Amounts(u"cashPacks"_s).size(), test.cardStays ? 1 : 0);
        if (test.cardStays) {
            EXPECT_TRUE(CanBuy(u"cashPacks/pack0"_s));
        }
    }
    // The attempts that were cancelled or failed are reported as well, so four cases give four
    // reports.
    EXPECT_THAT(analytics.Named(u"purchase_initiated"_s).size(), 4);
}

// A paid purchase waits for the store while the page queries prices again and reloads; it still ends in its popup.
TEST_F(ShopPageTest, APurchaseOutlivesAPriceQueryAndAReloadThatReplacesItsCard) {
    const QString pack = Pack(u"cash"_s, 1, Cash(5), InStore(u"p_cash"_s));
    Open({pack});
    // The store keeps the purchase open until the gate is completed below, which leaves time to
    // reload the page in between.
    store.purchase = Answer::Hold;
    Tap(u"cashPacks/pack0/buy"_s);
    EXPECT_FALSE(CanBuy(u"cashPacks/pack0"_s));

    // Stands in for another purchase being verified. The page reloads its packs and asks the store
    // for prices a second time, so the card that started the purchase is replaced while the
    // purchase is still open.
    ServiceLocator::Find<EventService>().PropagateEvent(IapPurchaseVerifiedEvent{}, {});
    http.AnswerTo(PackagesPath, Packages({pack}));
    EXPECT_EQ(store.calls.filter(u"products"_s).size(), 2);
    // Lets the held purchase go on. Its verification and popup must come through although the card
    // it began on is gone.
    store.gate.Complete();
    http.AnswerTo(u"/packages/cash/iap/verify", Verified(1500));
    AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(1500));
    // The new card can be used again, so the end of the purchase reaches it too.
    EXPECT_TRUE(CanBuy(u"cashPacks/pack0"_s));
}

TEST_F(ShopPageTest, ADoubleTapOnAPackPaidInTheGamesMoneyPaysOnceAndTheWalletFollowsTheAnswer) {
    NoteEvent<WalletChangedEvent>(u"wallet"_s);
    Open({Pack(u"cash_for_coins"_s, 1, Cash(10), uR"("cost":{"currency_code":"COIN","amount":500})"_s)});
    EXPECT_EQ(TextOf(u"cashPacks/pack0/buy"_s), u"500 سکه"_s);
    // The second tap meets a card that is already busy. Hiding and showing the page must not free
    // it either, or the player could pay twice.
    DoubleTap(u"cashPacks/pack0/buy"_s);
    page->Hide();
    page->Show();
    EXPECT_EQ(Asked(u"/avatars/cash_for_coins/purchase"), 1);
    EXPECT_NE(Find(u"cashPacks/pack0/loading"_s), nullptr);
    Screenshot(u"shop-busy"_s);

    // The answer holds the whole wallet. Both balances are taken over, 700 coins and 30 of cash,
    // and just one event tells of the change.
    http.AnswerTo(u"/avatars/cash_for_coins/purchase",
                  uR"({"profile":{"wallet":{"entries":[{"currency_code":"COIN","balance":700},)"
                  uR"({"currency_code":"CASH","balance":30}]}}})"_s);
    EXPECT_THAT(happened, ElementsAre(u"wallet"_s));
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(700));
    EXPECT_EQ(DataManager::Get<CashAmount>(), Decimal(30));
    // One request came from Open and one follows the purchase; showing the page again adds none,
    // because the packs were loaded.
    EXPECT_EQ(Asked(PackagesPath), 2);
}

TEST_F(ShopPageTest, APackPaidInTheGamesMoneyThatIsRefusedSaysWhyAndOneAnsweredWithoutARecordReloads) {
    struct Case {
        const char* what;
        QString body;
        int status;
        /// The alert's text; none for no alert.
        QString alert;
        int reloads;
    };
    // A refusal shows the server's own message and leaves the packs as they are. An empty record
    // with status 200 is no error to the player, but the page does not know the new state and so
    // loads the packs again.
    const Case cases[] = {
        {"refused", uR"({"code":"unheard_of","message":"سکه کافی نیست"})"_s, 400, u"سکه کافی نیست"_s, 0},
        {"answered without a record", u"null"_s, 200, {}, 1},
    };
    const QString pack = Pack(u"cash_for_coins"_s, 1, Cash(10), uR"("cost":{"currency_code":"COIN","amount":500})"_s);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Renew();
        Open({pack});
        // Requests of earlier rounds are still in the count, so each round measures from here.
        const qsizetype loads = Asked(PackagesPath);
        Tap(u"cashPacks/pack0/buy"_s);
        http.AnswerTo(u"/avatars/cash_for_coins/purchase", test.body, test.status);
        if (test.alert.isEmpty()) {
            EXPECT_FALSE(popups->HasOpenPopups());
            http.AnswerTo(PackagesPath, Packages({pack}));
        } else {
            AwaitText(u"AlertPopup"_s, test.alert);
            Tap(u"AlertPopup/okay"_s);
            AwaitGone(u"AlertPopup"_s);
        }
        EXPECT_EQ(Asked(PackagesPath) - loads, test.reloads);
        EXPECT_TRUE(CanBuy(u"cashPacks/pack0"_s));
    }
}

TEST_F(ShopPageTest, TheStarterPackBoughtOnceIsNamedInItsPopupAndLeavesWithItsSection) {
    // A pack of two currencies whose type is "bundle". Its popup gives the pack's name, where the
    // single-currency pack of the earlier test gave its amount.
    const QStringList packs{
        Pack(u"starter_1"_s, 0, Coins(50) + u","_s + Cash(5),
             InStore(u"p_start"_s, uR"(,"price":49000,"package_type":"bundle","one_time_purchase":true)"_s)),
        Pack(u"c1"_s, 1, Coins(100))};
    Open(packs);
    Tap(u"starterPack/buy"_s);
    http.AnswerTo(u"/packages/starter_1/iap/verify", Verified(1500));
    AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"starter_1"_s);
    // The pack and its section go at once, before the reload is answered. The same must hold after
    // the answer, which lists the pack again.
    EXPECT_EQ(Find(u"starterPack"_s), nullptr);
    EXPECT_EQ(Find(u"specialPackSection"_s), nullptr);
    // The verified purchase reloads the packs, and the server still lists the starter pack.
    http.AnswerTo(PackagesPath, Packages(packs));
    Tap(u"PurchaseResultPopup/okay"_s);
    AwaitGone(u"PurchaseResultPopup"_s);
    EXPECT_EQ(Find(u"starterPack"_s), nullptr);
    EXPECT_EQ(Find(u"specialPackSection"_s), nullptr);
    EXPECT_THAT(Amounts(u"coinPacks"_s), ElementsAre(u"100 سکه"_s));
    // The price in the report is the server's 49000, as a plain number without the grouping used
    // on the buttons.
    EXPECT_THAT(analytics.Named(u"purchase_initiated"_s),
                ElementsAre(u"purchase_initiated product_id=p_start, package_code=starter_1, package_type=bundle, "
                            u"price_toman=49000"_s));
}

TEST_F(ShopPageTest, TheCardsScaleInOneAfterAnotherWithAnOvershoot) {
    // The curve starts at 0, is already above full size after 0.2 seconds and ends at exactly 1.
    // The start is compared with a tolerance because the arithmetic may leave a tiny rest.
    EXPECT_NEAR(ShopPage::ScaleInAt(0), 0, 1e-9);
    EXPECT_GT(ShopPage::ScaleInAt(0.2), 1);
    EXPECT_EQ(ShopPage::ScaleInAt(ShopPage::ScaleInSeconds), 1);

    // Open is not used here, since the second it lets pass would skip the entrance that is to be
    // seen.
    page->Show();
    http.AnswerTo(PackagesPath, Packages({Pack(u"starter"_s, 0, Coins(1)), Pack(u"cash"_s, 1, Cash(1)),
                                          Pack(u"coin"_s, 2, Coins(1))}));
    const auto scale = [this](const QString& card) { return Find(card)->scale(); };
    EXPECT_EQ(scale(u"starterPack"_s), 0);
    // Two frames for the layout, then the starter's entrance begins, and each next card's 0.06 s later.
    Pass(3 * 17ms);
    EXPECT_GT(scale(u"starterPack"_s), 0);
    // The coin card is third in line and starts about 0.12 seconds after the starter, so it has
    // not begun yet.
    EXPECT_EQ(scale(u"coinPacks/pack0"_s), 0);
    // About 201 ms have now passed since the answer, of which two frames went to the layout. The
    // starter has been growing for about 167 ms, the cash card for 107 and the coin card for 47,
    // which gives the order of sizes below.
    Pass(150ms);
    EXPECT_GT(scale(u"starterPack"_s), scale(u"cashPacks/pack0"_s));
    EXPECT_GT(scale(u"cashPacks/pack0"_s), scale(u"coinPacks/pack0"_s));
    EXPECT_GT(scale(u"coinPacks/pack0"_s), 0);
    Pass(500ms);
    EXPECT_EQ(scale(u"coinPacks/pack0"_s), 1);
}

// A daily reward of 50 coins that can be claimed now.
const QString Claimable = uR"({"can_claim":true,"reward":[{"currency_code":"COIN","amount":50}]})"_s;
/// Its next free spin in an hour.
const QString WheelLater = uR"({"can_spin":false,"next_available_at":"2026-03-01T13:00:00Z",
    "slots":[{"index":0,"currency_code":"COIN","amount":10},{"index":1,"currency_code":"CASH","amount":5000}]})"_s;

TEST_F(ShopPageTest, TheFreeRewardsShowWhatHasContentAndAreReadOnceOneAnswers) {
    struct Case {
        const char* what;
        QString daily;
        QString wheel;
        bool showsDaily;
        bool showsWheel;
        /// Whether the next showing asks for both again.
        bool asksAgain;
    };
    // An answer without content hides its card but still counts as read, so the second case does
    // not ask again. One answer out of two is enough as well; the next showing asks again just
    // when both failed.
    const Case cases[] = {
        {"both", Claimable, WheelLater, true, true, false},
        {"nothing to give", uR"({"can_claim":true,"reward":[{"currency_code":"COIN","amount":0}]})"_s,
         uR"({"can_spin":true,"slots":[]})"_s, false, false, false},
        {"the wheel alone answers", {}, WheelLater, false, true, false},
        {"neither answers", {}, {}, false, false, true},
    };
    WithFreeRewards();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Renew();
        Open({Pack(u"c1"_s, 1, Coins(100))});
        // Keeps the item itself, not its text, to show that the same card is still there and was
        // not built anew.
        const QQuickItem* card = Find(u"coinPacks/pack0"_s);
        AnswerFreeRewards(test.daily, test.wheel);
        // The statuses leave the cards of the packs as they are.
        EXPECT_EQ(Find(u"coinPacks/pack0"_s), card);
        EXPECT_EQ(Find(u"freeRewardsSection"_s) != nullptr, test.showsDaily || test.showsWheel);
        EXPECT_EQ(Find(u"freeReward"_s) != nullptr, test.showsDaily);
        EXPECT_EQ(Find(u"luckyWheel"_s) != nullptr, test.showsWheel);
        const qsizetype asked = Asked(WheelPath);
        page->Hide();
        page->Show();
        EXPECT_EQ(Asked(WheelPath), asked + (test.asksAgain ? 1 : 0));
        // Both are asked the same number of times: when one had failed and the other answered, the
        // failed one is not asked alone.
        EXPECT_EQ(Asked(DailyPath), Asked(WheelPath));
    }
    EXPECT_TRUE(log.Contains(u"[ShopPage] Free rewards status failed: "_s));
    EXPECT_TRUE(log.Contains(u"[ShopPage] Lucky wheel status failed: "_s));
}

TEST_F(ShopPageTest, TheFreeRewardsCountDownOnlyWhileThePageIsShown) {
    WithFreeRewards();
    OpenWithFreeRewards(Claimable, WheelLater);
    const auto wheelButton = [this] { return TextOf(u"luckyWheel/open"_s); };
    // Opening let a second pass.
    EXPECT_EQ(wheelButton(), u"۰۰:۵۹:۵۹"_s);
    page->Hide();
    // The text stands still while the page is hidden. On showing, it is worked out from the clock
    // again, so the five seconds are taken off at once: 59:59 becomes 59:54.
    Pass(5s);
    EXPECT_EQ(wheelButton(), u"۰۰:۵۹:۵۹"_s);
    page->Show();
    EXPECT_EQ(wheelButton(), u"۰۰:۵۹:۵۴"_s);
    Pass(1s);
    EXPECT_EQ(wheelButton(), u"۰۰:۵۹:۵۳"_s);
    Screenshot(u"shop-free-rewards"_s);
}

TEST_F(ShopPageTest, AVideoWatchedToTheEndClaimsTheDailyRewardAndOneClosedEarlyGrantsNothing) {
    WithFreeRewards();
    QList<bool> badges;
    EventSubscription badgeEvents;
    badgeEvents.On<NotificationBadgeEvent>([&](const NotificationBadgeEvent& event) { badges.append(event.Show); });
    OpenWithFreeRewards(Claimable, WheelLater);

    Tap(u"freeReward/claim"_s);
    // Closes the video before its end. The player is told to watch it through, no claim is sent,
    // and the button can be used again.
    Tap(u"closeAd"_s);
    AwaitText(u"AlertPopup"_s, u"باید ویدیو را تا انتها تماشا کنید"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_EQ(Asked(ClaimPath), 0);
    EXPECT_TRUE(Await(u"freeReward/claim"_s).isEnabled());

    // The second video is there at once, since loads take no time in this setup. After its fifteen
    // seconds the claim is sent without another tap.
    Tap(u"freeReward/claim"_s);
    Pass(15s);
    ASSERT_EQ(Asked(ClaimPath), 1);
    http.AnswerTo(ClaimPath, uR"({"rewards":[{"currency_code":"COIN","amount":50}],
        "next_available_at":"2026-03-02T12:00:00Z","wallet":{"entries":[{"currency_code":"COIN","balance":150}]}})"_s);
    AwaitText(u"AlertPopup"_s, u"با موفقیت دریافت شد"_s);
    // The next reward is due at noon of the next day, a little less than a day away. The seconds
    // are left out of the comparison, because they depend on how much time the steps before took.
    EXPECT_TRUE(TextOf(u"freeReward/claim"_s).startsWith(u"۲۳:۵۹:"_s)) << TextOf(u"freeReward/claim"_s).toStdString();
    EXPECT_FALSE(Find(u"freeReward/claim"_s)->isEnabled());
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(150));
    // The badge looks at both rewards again: neither is due now.
    http.AnswerTo(DailyPath, uR"({"can_claim":false,"next_available_at":"2026-03-02T12:00:00Z"})"_s);
    http.AnswerTo(WheelPath, WheelLater);
    EXPECT_THAT(badges, ElementsAre(false));
    Screenshot(u"shop-free-rewards-claimed"_s);
}

} // namespace
