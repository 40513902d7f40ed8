/*
 * Shows the buy tab in a window, feeds it buy lists and bids as JSON, and checks its cards,
 * toasts, popups and the requests it sends. A load asks for the buy list and then for the bids,
 * and with an open bid also for the price of an instant answer; the tests answer in that order.
 * Counts of unanswered requests therefore tell whether the tab has reloaded: two mean a reload,
 * none that it rests. Expected texts hold the parts of a number in reverse order, so 1.5 billion
 * reads 5.1 and 1:02:03 reads 03:02:01.
 */
#include "market/buy/TransferBuyTab.h"
#include "market/service/TransferMarketService.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/toasts/ToastManager.h"

#include <QQuickItem>
#include <QRegularExpression>

using testing::ElementsAre;

namespace {

// The server's time in the tests; the deadlines, renewals and answer times below are all to be
// read against it.
const QString Now = u"2026-03-01T12:00:00Z"_s;

/// A listing of a forward at three billion, with the fields given.
QString Slot(const QString& fields = {}, const QString& listingId = u"L"_s) {
    // The given fields stand last, so one that repeats a key, such as price or sale_mode, replaces
    // the common value.
    return uR"({"listing_id":"%1","name":"کاوه فر","position":"ST","power":72.5,"age":24,"price":3000000000,
        "currency":"CASH","sale_mode":"offer","min_offer":1000000000%2})"_s.arg(listingId, fields);
}

// The default renewal lies more than an hour after Now, so a test that passes only seconds gets no
// reload from it.
QString BuyList(const QStringList& listings, const QString& refreshAt = u"2026-03-01T13:02:03Z"_s) {
    return uR"({"slots":[%1],"refresh_at":"%2","refresh_cost_coins":25})"_s.arg(listings.join(u','), refreshAt);
}

QString PendingOffer(const QString& fields = {}) {
    return uR"({"offer_id":"O","listing_id":"L","player_name":"رضا کیانی","amount":1500000000,"currency":"CASH",
        "status":"pending","can_withdraw":true%1})"_s.arg(fields);
}

// Holds the tab and the view that shows it. The view is declared last and so destroyed first,
// while the tab that it points to still lives.
class BuyTabTest : public ScreenTest {
protected:
    BuyTabTest() {
        http.ignoresPictures = true;
        // The tab is a member and exists before this body runs, so the service is registered after
        // the tab is built but before its first load.
        Register<TransferMarketService>();
        _view.reset(templates.Create(u"Tabs/TransferBuyTab"_s, {{u"tab"_s, QVariant::fromValue(&tab)}},
                                     Window().contentItem()));
        _view->setSize(Window().size());
        // Puts the view beneath its siblings in the window, which keep the default z of 0.
        _view->setZ(-1);
    }

    /// Answers the buy list, with the server's time when `synced`, and then the bids.
    void Show(const QString& buyList, const QString& offers = u"[]"_s, bool synced = true) {
        // The list must be answered before the bids, as the tab asks for them in that order. A bid
        // still open leaves a third request, which the caller answers.
        tab.Show(u"T"_s);
        http.Answer(buyList, 200, synced ? HttpHeaders{{u"X-Server-Time"_s, Now}} : HttpHeaders{});
        http.Answer(offers);
    }

    QStringList Toasts() {
        QAbstractItemModel& model = *toasts.TopToasts();
        QStringList messages;
        for (int row = 0; row < model.rowCount(); ++row) {
            // The model is read by the role's name, so the test needs no role number.
            messages.append(model.data(model.index(row, 0), model.roleNames().key("message")).toString());
        }
        return messages;
    }

    // Holds the requests since the start of the test, in order and without their bodies. Tests
    // skip the ones of the first load with mid.
    QStringList Paths() const {
        QStringList paths;
        for (const HttpRequest& request : http.requests) {
            paths.append(request.method + u' ' + request.url.section(u"/market"_s, 1));
        }
        return paths;
    }

    bool IsEnabled(const QString& path) { return Await(path).isEnabled(); }

    ToastManager toasts;
    TransferBuyTab tab;

private:
    std::unique_ptr<QQuickItem> _view;
};

TEST_F(BuyTabTest, ACardShowsWhatItsListingAllows) {
    // The field shows is a part of the card's text, not the whole. takesBids tells whether the
    // offer button exists at all, buys whether the buttons present are enabled: a passed deadline
    // keeps both buttons but disables them, while an empty sale_mode or a min_offer of 0 leaves
    // the offer button out.
    struct Case {
        const char* what;
        QString fields;
        bool synced = true;
        QString shows;
        bool takesBids = true;
        bool buys = true;
    };
    const QString noBidYet = u"هنوز پیشنهادی ثبت نشده؛ اولین پیشنهاد را بده"_s;
    const QString minimum = u"حداقل پیشنهاد: 1 میلیارد"_s;
    // The server's clock is set by the first answer with its time.
    const Case cases[] = {
        {"a deadline on a clock that the server hasn't set", uR"(,"expires_at":"2026-03-01T13:02:03Z")"_s, false,
         minimum + u"\nمهلت: 03:02:01"_s, true, false},
        {"an ordinary listing",
         {},
         true,
         u"کاوه فر\nمهاجم\nقدرت 72\n24 ساله\n3 میلیارد\n"_s + noBidYet + u'\n' + minimum},
        {"a star, sold only at once", uR"(,"is_star":true,"sale_mode":"")"_s, true,
         u"ستارهٔ هفته\nکاوه فر\nمهاجم\nقدرت 72\n24 ساله\n3 میلیارد\nبا خرید فوری، بازیکن به تیم تو اضافه می‌شود"_s,
         false},
        {"a discounted superstar", uR"(,"is_superstar":true,"is_discounted":true,"discount_percent":20,
            "display_price":4000000000,"highest_offer_amount":2000000000)"_s,
         true,
         u"سوپراستار · 20% تخفیف\nکاوه فر\nمهاجم\nقدرت 72\n24 ساله\n4 میلیارد\n3 میلیارد\nبالاترین پیشنهاد: 2 میلیارد\n"_s +
             minimum},
        {"a superstar whose discount has no percent", uR"(,"is_superstar":true,"is_discounted":true,
            "discount_percent":0)"_s,
         true, u"سوپراستار\nکاوه فر"_s},
        {"a discount without a percent or a minimum", uR"(,"is_discounted":true,"min_offer":0)"_s, true,
         u"% تخفیف\nکاوه فر"_s, false},
        {"an earlier price that is no higher", uR"(,"display_price":3000000000)"_s, true,
         u"24 ساله\n3 میلیارد\n"_s + noBidYet},
        {"coins", uR"(,"currency":"COIN","price":1500,"min_offer":900)"_s, true,
         u"24 ساله\n1500\n"_s + noBidYet + u"\nحداقل پیشنهاد: 900"_s},
        {"a deadline", uR"(,"expires_at":"2026-03-01T13:02:03Z")"_s, true, minimum + u"\nمهلت: 03:02:01"_s},
        {"a deadline that has passed", uR"(,"expires_at":"2026-03-01T11:00:00Z")"_s, true,
         minimum + u"\nمهلت خرید پایان یافت"_s, true, false},
    };
    // The cases share one tab and one clock. The case with the unset clock must stay first,
    // because the next answer brings the server's time and the clock keeps it from then on.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Show(BuyList({Slot(test.fields)}), u"[]"_s, test.synced);
        // The percentage comes from the listing and isn't worked out: 3 billion down from 4 would
        // be 25%, yet the card says the 20 it was given. An earlier price is shown only when it is
        // higher than the price.
        const QString shown = TextOf(u"card"_s);
        EXPECT_TRUE(shown.contains(test.shows)) << shown.toStdString();
        EXPECT_EQ(Find(u"card/offer"_s) != nullptr, test.takesBids);
        EXPECT_EQ(IsEnabled(u"card/instantBuy"_s), test.buys);
        // IsEnabled waits for its control, so it may be asked only about a button that should
        // exist.
        if (test.takesBids) {
            EXPECT_EQ(IsEnabled(u"card/offer"_s), test.buys);
        }
        // Each run of other characters than letters, digits and underscores becomes one dash, so
        // the case a star, sold only at once ends in a-star-sold-only-at-once.
        Screenshot(u"market-card-"_s + QString::fromLatin1(test.what).replace(QRegularExpression(u"\\W+"_s), u"-"_s));
    }
}

TEST_F(BuyTabTest, ACardStopsTakingActionsWhenItsDeadlinePasses) {
    Show(BuyList({Slot(uR"(,"expires_at":"2026-03-01T12:00:02Z")"_s)}));
    EXPECT_EQ(TextOf(u"card/deadline"_s), u"مهلت: 02:00:00"_s);
    Pass(1s);
    EXPECT_EQ(TextOf(u"card/deadline"_s), u"مهلت: 01:00:00"_s);
    // Two seconds after Now the clock stands exactly on the deadline, and the card is already
    // closed.
    Pass(1s);
    EXPECT_EQ(TextOf(u"card/deadline"_s), u"مهلت خرید پایان یافت"_s);
    EXPECT_FALSE(IsEnabled(u"card/instantBuy"_s));
    EXPECT_FALSE(IsEnabled(u"card/offer"_s));
}

TEST_F(BuyTabTest, ACardWhoseDeadlinePassedSinceTheLastTickTakesNoAction) {
    Show(BuyList({Slot(uR"(,"expires_at":"2026-03-01T12:00:00.5Z")"_s)}));
    // 600 ms pass the deadline at half a second without a full second's tick, so the card may not
    // have been redrawn. The handlers are called directly and must check the time themselves:
    // neither a sheet nor a request may come of it.
    Pass(600ms);
    tab.OnOfferClicked(u"L"_s);
    tab.OnInstantBuyClicked(u"L"_s);
    EXPECT_EQ(Find(u"BidSheetPopup"_s), nullptr);
    EXPECT_EQ(http.Unanswered(), 0);
}

TEST_F(BuyTabTest, ASpecialOfferIsReportedWhenFirstSeenInEachShowingOfTheTab) {
    // The recorder has to stand before the tab is shown, or the first report would go past it.
    const RecordedAnalytics analytics;
    const QString offer = BuyList({Slot(uR"(,"is_system":true,"is_discounted":true,"discount_percent":20,
        "display_price":4000000000,"expires_at":"2026-03-01T13:00:00Z")"_s)});
    const auto reports = [&] { return analytics.Named(u"offer_card_shown"_s).size(); };
    Show(offer);
    Await(u"the report"_s, [&] { return reports() == 1; });
    // Loading again builds the list anew within the same showing; only Hide followed by Show lets
    // the same listing be reported again.
    tab.Load();
    http.Answer(offer);
    http.Answer(u"[]"_s);
    // Gives a wrong second report the chance to arrive before the count is checked.
    ProcessEvents();
    EXPECT_EQ(reports(), 1) << "A card is reported once in a showing";
    tab.Hide();
    Show(offer);
    Await(u"the second report"_s, [&] { return reports() == 2; });
    EXPECT_THAT(analytics.Named(u"offer_card_shown"_s),
                testing::Each(u"offer_card_shown offer_type=system_player_discount, listing_id=L, discount_percent=20, "
                              u"price=3000000000, original_price=4000000000"_s));
}

TEST_F(BuyTabTest, TheFirstCardThatTakesBidsIsTheTutorialsCard) {
    Show(BuyList({Slot(uR"(,"is_star":true,"sale_mode":"")"_s, u"A"_s), Slot({}, u"B"_s)}));
    // Card A is sold only at once, so the index passes over it to B.
    EXPECT_EQ(tab.TutorialCardIndex(), 1);
    Show(BuyList({Slot(uR"(,"is_star":true,"sale_mode":"")"_s, u"A"_s)}));
    // With no card that takes bids the index falls back to 0.
    EXPECT_EQ(tab.TutorialCardIndex(), 0);
}

TEST_F(BuyTabTest, ShowsItsWaitItsEmptyListAndItsError) {
    // Both requests are left unanswered here, which keeps the tab in its waiting state.
    tab.Show(u"T"_s);
    EXPECT_NE(Find(u"loading"_s), nullptr);
    EXPECT_EQ(Find(u"empty"_s), nullptr);
    Screenshot(u"market-buy-wait"_s);

    http.Answer(BuyList({}));
    http.Answer(u"[]"_s);
    EXPECT_NE(Find(u"empty"_s), nullptr);
    EXPECT_EQ(Find(u"loading"_s), nullptr);
    Screenshot(u"market-buy-empty"_s);

    tab.Load();
    // The list before this was empty as well, so the check below shows that a failure puts the
    // error in place of the empty notice and not beside it.
    http.Answer({}, 500);
    http.Answer(u"[]"_s);
    AwaitText(u"error"_s, u"خطا در دریافت لیست خرید"_s);
    EXPECT_EQ(Find(u"empty"_s), nullptr);
    Screenshot(u"market-buy-error"_s);
}

TEST_F(BuyTabTest, AnEmptyListAndItsWaitLeaveTheCoachsBidsInView) {
    QStringList offers;
    for (const QString& id : {u"O1"_s, u"O2"_s, u"O3"_s, u"O4"_s}) {
        // The quotes belong to the pattern, so only the offer's id is replaced and other text with
        // the letter stays.
        offers.append(PendingOffer().replace(u"\"O\""_s, u'"' + id + u'"'));
    }
    const auto awaitBelowTheBids = [&](const QString& path) {
        const QQuickItem& item = Await(path);
        Await(path + u" below the bids"_s, [&] {
            const QList<QQuickItem*> bids = FindAll(u"myOffer"_s);
            // The count comes first because all_of is true for an empty list, which would end the
            // wait before the bids appear. Each bid's lower edge must lie at or above the item's
            // upper edge, in the window's coordinates.
            return bids.size() == 4 && std::ranges::all_of(bids, [&](const QQuickItem* bid) {
                       return bid->mapToScene({0, bid->height()}).y() <= item.mapToScene({}).y();
                   });
        });
    };
    Show(BuyList({}), u"["_s + offers.join(u',') + u']');
    awaitBelowTheBids(u"empty"_s);
    Screenshot(u"market-buy-empty-with-bids"_s);
    // The new requests stay unanswered, so the bids of the last load must remain while the tab
    // waits.
    tab.Load();
    awaitBelowTheBids(u"loading"_s);
}

TEST_F(BuyTabTest, AListBoughtByARefreshAfterAFailedLoadHidesTheError) {
    tab.Show(u"T"_s);
    // A null body counts as a failed load even with a status of success.
    http.Answer(u"null"_s);
    http.Answer(u"[]"_s);
    Await(u"error"_s);

    Tap(u"refresh"_s);
    // Refreshing is barred while the request is under way, so a second tap can't pay for another
    // list.
    EXPECT_FALSE(tab.CanRefresh());
    http.Answer(BuyList({Slot()}));
    Await(u"card"_s);
    EXPECT_EQ(Find(u"error"_s), nullptr);
    EXPECT_TRUE(tab.CanRefresh());
    // The refresh's own answer is the new list: no load follows it, and the error goes when its
    // cards arrive.
    EXPECT_EQ(Paths().last(), u"POST /buy-list/refresh"_s);
}

TEST_F(BuyTabTest, ARenewalThatTheServerIsLateWithWaitsBeforeEachFurtherAsk) {
    // The renewal is due a minute before the server's time. The tab asks again at once the first
    // time, but when the answer is late too, it waits ReloadPause before each further request, or
    // it would ask without end.
    const QString late = BuyList({Slot()}, u"2026-03-01T11:59:00Z"_s);
    Show(late);
    EXPECT_EQ(TextOf(u"refreshCountdown"_s), u"00:00:00"_s);
    EXPECT_EQ(http.Unanswered(), 2);
    http.Answer(late);
    http.Answer(u"[]"_s);
    Pass(TransferBuyTab::ReloadPause - 1s);
    EXPECT_EQ(http.Unanswered(), 0);
    Pass(1s);
    EXPECT_EQ(http.Unanswered(), 2);
    http.Answer(BuyList({Slot()}, u"2026-03-01T12:00:20Z"_s));
    http.Answer(u"[]"_s);
    // The 5 seconds of ReloadPause have gone by since Now, so a renewal at second 20 leaves 15.
    EXPECT_EQ(TextOf(u"refreshCountdown"_s), u"15:00:00"_s);
    Pass(15s);
    EXPECT_EQ(http.Unanswered(), 2) << "A renewal that comes on time is asked for at once";
}

TEST_F(BuyTabTest, ABidThatTheServerHasYetToAnswerWaitsBeforeEachFurtherAsk) {
    // The bid's answer was due a minute ago, while the list's renewal is still far off, so the
    // reloads here come from the bid alone.
    const QString due = u"["_s + PendingOffer(uR"(,"resolve_at":"2026-03-01T11:59:00Z")"_s) + u']';
    Show(BuyList({Slot()}), due);
    // Each load that brings an open bid asks for this cost again, which is why the reload below is
    // answered three times and not twice.
    http.Answer(uR"({"instant_answer_cost_coins":40})"_s);
    EXPECT_EQ(TextOf(u"myOffer/countdown"_s), u"در حال بررسی…"_s);
    EXPECT_EQ(http.Unanswered(), 2);
    http.Answer(BuyList({Slot()}));
    http.Answer(due);
    http.Answer(uR"({"instant_answer_cost_coins":40})"_s);
    Pass(TransferBuyTab::ReloadPause - 1s);
    EXPECT_EQ(http.Unanswered(), 0);
    Pass(1s);
    EXPECT_EQ(http.Unanswered(), 2);
}

TEST_F(BuyTabTest, OnlyOpenBidsGetACard) {
    // An accepted bid is no longer open, so neither a card nor the header above the cards appears.
    Show(BuyList({Slot()}), u"["_s + PendingOffer(uR"(,"status":"accepted")"_s) + u']');
    EXPECT_EQ(Find(u"offersHeader"_s), nullptr);

    tab.Load();
    http.Answer(BuyList({Slot()}));
    http.Answer(u"["_s + PendingOffer(uR"(,"resolve_at":"2026-03-01T12:00:09Z","is_system_offer":true)"_s) + u']');
    Await(u"offersHeader"_s);
    EXPECT_EQ(TextOf(u"myOffer"_s), u"رضا کیانی\n5.1 میلیارد\n09:00:00\nلغو"_s);
    // The bid doesn't carry can_instant_answer, so its card offers only the withdrawal.
    EXPECT_EQ(Find(u"myOffer/instantAnswer"_s), nullptr);
    Screenshot(u"market-buy-offers"_s);
}

TEST_F(BuyTabTest, AnInstantAnswerThatWinsShowsThePlayerAndReloads) {
    Show(BuyList({Slot()}), u"["_s + PendingOffer(uR"(,"is_system_offer":true,"can_instant_answer":true)"_s) + u']');
    http.Answer(uR"({"instant_answer_cost_coins":40})"_s);
    // The cost comes with the third answer, and the button shows it once it is known.
    AwaitText(u"myOffer/instantAnswer"_s, u"40"_s);

    Tap(u"myOffer/instantAnswer"_s);
    // One action at a time: while the instant answer is under way, the same bid can't be
    // withdrawn.
    EXPECT_FALSE(IsEnabled(u"myOffer/withdraw"_s));
    http.Answer(uR"({"accepted":true,"player_instance":{"ID":"P","Name":"رضا کیانی","Position":"GK","Power":70.5}})"_s);
    AwaitText(u"TransferCompletePopup"_s, u"رضا کیانی"_s);
    // The answer names no amount, so the 1.5 billion is that of the bid.
    EXPECT_EQ(TextOf(u"TransferCompletePopup/amount"_s), u"پرداخت شد: 5.1 میلیارد"_s);
    // The first three requests are the load's: the list, the bids and the cost.
    EXPECT_EQ(Paths().mid(3), QStringList({u"POST /offers/O/instant-answer"_s, u"GET /buy-list"_s, u"GET /offers"_s}));
    Screenshot(u"market-transfer-complete"_s);
}

TEST_F(BuyTabTest, EachEndOfAnActionOnABidIsToldAndOnlyADoneOneReloads) {
    // An end is told either by a toast or by an alert, and the one left empty must not appear. The
    // status decides whether the action was done: a refusal in the body of a successful answer
    // still counts as done and reloads.
    struct Case {
        const char* what;
        QString button;
        QString answer;
        int status = 200;
        QString toast;
        QString alert;
    };
    const Case cases[] = {
        {"a withdrawal", u"withdraw"_s, uR"({"accepted":false})"_s, 200, u"پیشنهاد لغو شد و مبلغ برگشت داده شد"_s},
        {"a refused withdrawal", u"withdraw"_s, uR"({"code":"offer_unavailable"})"_s, 409,
         u"این پیشنهاد دیگر معتبر نیست"_s},
        {"an instant answer that says no", u"instantAnswer"_s, uR"({"accepted":false})"_s, 200,
         u"پیشنهادت پذیرفته نشد؛ مبلغ برگشت داده شد"_s},
        {"an instant answer short of coins",
         u"instantAnswer"_s,
         uR"({"code":"shop_shortfall","details":{"currency":"COIN","required":40}})"_s,
         402,
         {},
         u"سکه کافی نیست. لازم: 40 سکه."_s},
        {"an instant answer short of coins, without how many",
         u"instantAnswer"_s,
         uR"({"code":"shop_shortfall"})"_s,
         402,
         {},
         u"سکه کافی نیست."_s},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Show(BuyList({Slot()}), u"["_s + PendingOffer(uR"(,"can_instant_answer":true)"_s) + u']');
        http.Answer(uR"({"instant_answer_cost_coins":40})"_s);
        Tap(u"myOffer/"_s + test.button);
        http.Answer(test.answer, test.status);
        if (!test.alert.isEmpty()) {
            AwaitText(u"AlertPopup"_s, test.alert);
            // The alert is closed before the next case, whose tap it would otherwise cover.
            Tap(u"AlertPopup/okay"_s);
        }
        EXPECT_EQ(Toasts(), test.toast.isEmpty() ? QStringList() : QStringList({test.toast}));
        const bool isDone = test.status == 200;
        EXPECT_EQ(http.Unanswered(), isDone ? 2 : 0);
        if (isDone) {
            http.Answer(BuyList({Slot()}));
            http.Answer(u"[]"_s);
        } else {
            // Nothing was reloaded, so the same button has to work again for another try.
            EXPECT_TRUE(IsEnabled(u"myOffer/"_s + test.button));
        }
        // Toasts reads whatever is still on view, so the next case must start without this one's.
        Pass(2s); // The toast goes.
    }
}

TEST_F(BuyTabTest, AnInstantBuyFromTheListTakesOnlyItsCardAway) {
    Show(BuyList({Slot({}, u"A"_s), Slot({}, u"B"_s)}));
    Tap(u"card#0/instantBuy"_s);
    // The model bars a second purchase of the same card while the first is under way.
    EXPECT_FALSE(tab.Cards()->data(tab.Cards()->index(0, 0), tab.Cards()->roleNames().key("canBuy")).toBool());
    http.Answer(uR"({"listing_id":"A","amount_paid":3000000000,"player_instance":{"Name":"کاوه فر"}})"_s);
    Await(u"TransferCompletePopup"_s);
    EXPECT_EQ(tab.Cards()->rowCount(), 1);
    // The bought card is taken out of the list on the device, without a reload, and B stays.
    EXPECT_EQ(http.Unanswered(), 0);
    EXPECT_EQ(Paths().last(), u"POST /buy/A"_s);
}

TEST_F(BuyTabTest, AnInstantBuyShortOfMoneySaysWhatIsNeededAndOtherRefusalsReload) {
    Show(BuyList({Slot()}));
    Tap(u"card/instantBuy"_s);
    http.Answer(uR"({"code":"shop_shortfall","details":{"currency":"CASH","required":4000000000}})"_s, 402);
    // The 4 billion is the amount that the answer requires, not the listing's price of 3.
    AwaitText(u"AlertPopup"_s, u"موجودی کافی نیست. لازم: 4 میلیارد. از فروشگاه شارژ کن."_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_TRUE(IsEnabled(u"card/instantBuy"_s));
    // A lack of money says nothing against the listing, so the card stays and nothing is reloaded.
    // The refusal below means that the listing has gone, and there the tab loads again.
    EXPECT_EQ(http.Unanswered(), 0);

    Tap(u"card/instantBuy"_s);
    http.Refuse(u"listing_unavailable"_s);
    EXPECT_THAT(Toasts(), ElementsAre(u"این بازیکن دیگر در دسترس نیست"_s));
    // Skipped are the two requests of the load and the first purchase, which was refused for lack
    // of money.
    EXPECT_EQ(Paths().mid(3), QStringList({u"POST /buy/L"_s, u"GET /buy-list"_s, u"GET /offers"_s}));
}

TEST_F(BuyTabTest, AListingToFocusThatHasGoneIsSaidToHaveGone) {
    // FocusListing loads the tab by itself, so no Show comes before it; the listing is looked for
    // once the list has arrived.
    tab.FocusListing(u"gone"_s, u"T"_s);
    http.Answer(BuyList({Slot()}));
    http.Answer(u"[]"_s);
    EXPECT_THAT(Toasts(), ElementsAre(u"این پیشنهاد دیگر در بازار فعال نیست؛ فهرست تازه شد."_s));
}

TEST_F(BuyTabTest, AFocusedListingIsScrolledToTheTopWithItsRibbonInViewAndFlashes) {
    QStringList listings;
    // Twelve cards leave enough below the sixth for it to be scrolled up to the top. It alone is a
    // superstar, so that it bears a ribbon.
    for (int index = 0; index < 12; ++index) {
        listings.append(Slot(index == 5 ? uR"(,"is_superstar":true)"_s : QString(), u"L%1"_s.arg(index)));
    }
    tab.FocusListing(u"L5"_s, u"T"_s);
    http.Answer(BuyList(listings));
    http.Answer(u"[]"_s);
    const auto flashing = [this] {
        return tab.Cards()->data(tab.Cards()->index(5, 0), tab.Cards()->roleNames().key("isFlashing")).toBool();
    };
    EXPECT_TRUE(flashing());
    QQuickItem& list = Await(u"cards"_s);
    // The scrolling takes time, so the test waits for it. The card is found by its index property
    // and not by its place among the items found, and it rests at the list's top margin, within a
    // pixel.
    Await(u"the sixth card at the top"_s, [&] {
        const QList<QQuickItem*> cards = FindAll(u"card"_s);
        const auto card = std::ranges::find(cards, 5, [](const QQuickItem* each) { return each->property("index"); });
        return card != cards.end() && qAbs((*card)->mapToItem(&list, {}).y() - list.property("topMargin").toReal()) < 1;
    });
    const QList<QQuickItem*> ribbons = FindAll(u"ribbon"_s);
    // Cards without a label have a ribbon item too, but a hidden one.
    const auto ribbon = std::ranges::find_if(ribbons, &QQuickItem::isVisible);
    ASSERT_NE(ribbon, ribbons.end());
    EXPECT_GE((*ribbon)->mapToItem(&list, {}).y(), 0) << "the list cuts off the top of the card's ribbon";
    Screenshot(u"market-buy-focused"_s);
    // The flash must have ended by itself within this time.
    Pass(1200ms);
    EXPECT_FALSE(flashing());
}

} // namespace
