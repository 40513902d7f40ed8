/*
 * Opens the bid sheet on a listing made from JSON and checks its texts, its buttons and the
 * requests it sends. Each test goes through Open, which adds its own fields to a common listing
 * and records the sheet's callback as done in happened. The tests then tap controls or let time
 * pass, and answer the requests by hand. Expected texts hold the parts of a number in reverse
 * order: 1.5 billion reads 5.1, and two seconds read 02:00:00.
 */
#include "foundation/http/ServerClock.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "market/buy/BidSheetPopup.h"
#include "market/service/TransferMarketService.h"
#include "support/ScreenTest.h"
#include "ui/toasts/ToastManager.h"

#include <QQuickItem>

namespace {

const QString Sheet = u"BidSheetPopup/"_s;

class BidSheetTest : public ScreenTest {
protected:
    BidSheetTest() {
        http.ignoresPictures = true;
        Register<TransferMarketService>();
        // Seven billion covers the listing's price of three, so money doesn't limit the bid in
        // these tests; the sheet shows it as the coach's balance.
        DataManager::Set<CashAmount>(7'000'000'000);
    }

    /// A forward at three billion whose lowest bid is a billion, with the fields given.
    BidSheetPopup& Open(const QString& fields = {}) {
        // The given fields come last in the JSON, so one that repeats a key, such as sale_mode or
        // price, replaces the common value.
        BidSheetPopup* sheet = PopupManager::Show<BidSheetPopup>(
            u"T"_s,
            Json::Parse<BuyListSlotDto>(
                uR"({"listing_id":"L","name":"کاوه فر","position":"ST","power":72.5,"age":24,"price":3000000000,
                    "currency":"CASH","sale_mode":"offer","min_offer":1000000000%1})"_s.arg(fields)),
            Note(u"done"_s));
        Await(Sheet);
        return *sheet;
    }

    bool IsEnabled(const QString& control) { return Await(Sheet + control).isEnabled(); }

    // Joins the method, the path after the first /market and the body. A request without content
    // shows null as its body.
    QString LastRequest() const {
        const HttpRequest& request = http.requests.last();
        return request.method + u' ' + request.url.section(u"/market"_s, 1) + u' ' + QString::fromUtf8(request.body);
    }

    ToastManager toasts;
};

TEST_F(BidSheetTest, TheStepperMovesInCashStepsBetweenTheLowestBidAndThePrice) {
    // The sheet opens one step above the highest offer: 1 billion and a step of 500 million make
    // 1.5 billion. Three taps on plus pass 2 and 2.5 and end at the price of 3, where plus goes
    // dead.
    Open(uR"(,"highest_offer_amount":1000000000)"_s);
    EXPECT_EQ(TextOf(Sheet + u"bidSection"_s),
              u"5.1 میلیارد\nحداقل: 1 میلیارد\nموجودی تو: 7 میلیارد\nگام تغییر: 500 میلیون"_s);
    EXPECT_EQ(TextOf(Sheet + u"highestOffer"_s), u"بالاترین پیشنهاد: 1 میلیارد"_s);
    for (const QString& bid : {u"2 میلیارد"_s, u"5.2 میلیارد"_s, u"3 میلیارد"_s}) {
        EXPECT_TRUE(IsEnabled(u"plus"_s));
        Tap(Sheet + u"plus"_s);
        EXPECT_EQ(TextOf(Sheet + u"bid"_s), bid);
    }
    EXPECT_FALSE(IsEnabled(u"plus"_s));
    EXPECT_EQ(
        TextOf(Sheet + u"stepHint"_s),
        u"به قیمت خرید فوری رسیده‌ای؛ خرید فوری بدون انتظار انجام می‌شود."_s);
    Screenshot(u"market-bid-sheet-at-the-price"_s);

    // Four steps of 500 million lead from 3 billion down to the lowest bid of 1 billion.
    for (int step = 0; step < 4; ++step) {
        Tap(Sheet + u"minus"_s);
    }
    EXPECT_EQ(TextOf(Sheet + u"bid"_s), u"1 میلیارد"_s);
    EXPECT_FALSE(IsEnabled(u"minus"_s));
    EXPECT_TRUE(IsEnabled(u"plus"_s));
}

TEST_F(BidSheetTest, ABidAtThePriceIsAnOrdinaryBidThatStaysOpenWhenRefused) {
    // One step above 2.6 billion would be 3.1, so the first bid is held at the price of 3 billion.
    Open(uR"(,"highest_offer_amount":2600000000)"_s);
    EXPECT_EQ(TextOf(Sheet + u"bid"_s), u"3 میلیارد"_s);
    Tap(Sheet + u"submit"_s);
    EXPECT_EQ(LastRequest(), u"POST /offers {\"listing_id\":\"L\",\"amount\":3000000000}"_s);
    http.Answer(uR"({"code":"shop_shortfall","details":{"currency":"CASH","required":3000000000}})"_s, 402);
    AwaitText(u"AlertPopup"_s, u"موجودی کافی نیست. لازم: 3 میلیارد."_s);
    Tap(u"AlertPopup/okay"_s);

    Tap(Sheet + u"submit"_s);
    http.Refuse(u"offer_too_low"_s);
    EXPECT_TRUE(IsEnabled(u"submit"_s));
    // Neither refusal ran the callback, as the sheet stays open for another try; the accepted bid
    // below closes it and runs it once.
    EXPECT_TRUE(happened.isEmpty());

    Tap(Sheet + u"submit"_s);
    http.Answer(uR"({"offer":{"offer_id":"O"}})"_s);
    AwaitGone(Sheet);
    EXPECT_EQ(happened, QStringList({u"done"_s}));
}

TEST_F(BidSheetTest, AListingThatTakesNoBidsIsBoughtAtOnce) {
    Open(uR"(,"is_star":true,"sale_mode":"")"_s);
    EXPECT_EQ(TextOf(Sheet),
              u"خرید فوری بازیکن\nکاوه فر\nمهاجم\nقدرت: 72\n24 ساله\nقیمت خرید فوری\n3 میلیارد\n"
              u"با خرید فوری، بازیکن به تیم تو اضافه می‌شود.\nخرید فوری"_s);
    Screenshot(u"market-bid-sheet-instant-only"_s);
    Tap(Sheet + u"instantBuy"_s);
    EXPECT_EQ(LastRequest(), u"POST /buy/L null"_s);
    http.Answer(uR"({"listing_id":"L","amount_paid":3000000000,"player_instance":{"Name":"کاوه فر"}})"_s);
    Await(u"TransferCompletePopup"_s);
    EXPECT_EQ(Find(Sheet), nullptr);
    EXPECT_EQ(happened, QStringList({u"done"_s}));
}

// Unlike a refused bid, a refused instant purchase ends the sheet and runs the callback, so its
// opener learns that the listing may be out of date.
TEST_F(BidSheetTest, AFailedInstantBuyReloadsAndCloses) {
    Open();
    Tap(Sheet + u"instantBuy"_s);
    http.Refuse(u"listing_unavailable"_s);
    AwaitGone(Sheet);
    EXPECT_EQ(happened, QStringList({u"done"_s}));
}

TEST_F(BidSheetTest, APassingDeadlineStopsEveryAction) {
    // Gives the server's clock a time before the sheet opens, as the deadline is measured against
    // it.
    ServerClock::Sync(ServerClock::UtcNow());
    Open(uR"(,"expires_at":"2026-03-01T12:00:02Z","is_superstar":true)"_s);
    EXPECT_EQ(TextOf(Sheet + u"deadline"_s), u"زمان باقی‌مانده: 02:00:00"_s);
    EXPECT_EQ(
        TextOf(Sheet + u"auctionInfo"_s),
        u"بالاترین پیشنهاد در پایان مزایده برنده می‌شود.\nمبلغ تا نتیجه مسدود است؛ در صورت رد، کامل برمی‌گردد."_s);
    // The time is now exactly the deadline, which already counts as passed.
    Pass(2s);
    EXPECT_EQ(TextOf(Sheet + u"deadline"_s), u"مهلت خرید پایان یافت"_s);
    EXPECT_EQ(TextOf(Sheet + u"auctionInfo"_s), u"مهلت خرید پایان یافت"_s);
    for (const QString& control : {u"submit"_s, u"instantBuy"_s, u"plus"_s, u"minus"_s}) {
        EXPECT_FALSE(IsEnabled(control)) << control.toStdString();
    }
    Screenshot(u"market-bid-sheet-expired"_s);
}

TEST_F(BidSheetTest, ADeadlineThatPassedSinceTheLastTickTakesNoAction) {
    ServerClock::Sync(ServerClock::UtcNow());
    BidSheetPopup& sheet = Open(uR"(,"expires_at":"2026-03-01T12:00:00.5Z")"_s);
    // 600 ms take the clock past the deadline but not as far as a full second's tick. The handlers
    // are called directly, so they must compare the time themselves and can't rely on disabled
    // buttons.
    Pass(600ms);
    sheet.OnSubmitClicked();
    sheet.OnInstantBuyClicked();
    EXPECT_EQ(http.Unanswered(), 0);
}

TEST_F(BidSheetTest, ACoinListingSaysItsPricesAreInCoins) {
    Open(uR"(,"currency":"COIN","price":1500,"display_price":2000,"min_offer":900)"_s);
    EXPECT_EQ(TextOf(Sheet + u"previousPrice"_s), u"2000 سکه"_s);
    EXPECT_EQ(TextOf(Sheet + u"price"_s), u"1500 سکه"_s);
}

} // namespace
