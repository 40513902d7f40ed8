/*
 * Runs the sell tab's model and QML view against scripted answers, from loading to selling. A load
 * asks for the listings first and for the squad once those are answered, then joins the two into
 * rows that are locked, listed or sellable. Accepting an offer, cancelling a listing or letting
 * one run out starts the same load again. Tests therefore have to answer in that order, and they
 * check the last request to see where a load stands.
 */
#include "market/sell/TransferSellTab.h"

#include "foundation/http/ServerClock.h"
#include "market/service/TransferMarketService.h"
#include "support/ScreenTest.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementService.h"
#include "ui/toasts/ToastManager.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialTarget.h"

#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Market = u"/api/v1/football-domain/team-instances/T/market"_s;
const QString ListingsRequest = u"GET "_s + Market + u"/listings"_s;
const QString SquadRequest = u"GET /api/v1/football-domain/team-instances/T/formation-setup"_s;

QString Player(const QString& id, const QString& name, double power = 70, const QString& position = u"CM"_s) {
    // The four-argument arg replaces all places in one pass, so a percent sign within a name can't
    // be taken for a later placeholder.
    return uR"({"instance_id":"%1","name":"%2","power":%3,"position":"%4","image_url":"players/"})"_s.arg(
        id, name, QString::number(power), position);
}

/// A keeper and a midfielder start; Sam's namesake is on the bench, beside Omid, whose listing has sold.
const QString Squad = uR"({"roster":{"goalkeeper":{"player":%1},"slots":[{"slot_id":1},{"slot_id":2,"player":%2}],
    "bench":[%3,null,%4],"reserves":[%5]}})"_s.arg(
    Player(u"g"_s, u"رضا کیانی"_s, 75.5, u"GK"_s), Player(u"s1"_s, u"Sam"_s, 72.5, u"LWB"_s),
    Player(u"s2"_s, u"Sam"_s, 73.5, u"ST"_s), Player(u"o"_s, u"Omid"_s), Player(u"k"_s, u"کاوه فر"_s, 68, u"CB"_s));

// Whatever is passed as more goes in straight after the status field, so it has to begin with a
// comma, as the result of ExpiresAt does.
QString Listing(const QString& id, const QString& name, const QString& status, const QString& more = {}) {
    return uR"({"listing_id":"%1","player_name":"%2","power":72.5,"ask_amount":2500000000,"currency":"CASH",
        "status":"%3"%4})"_s.arg(id, name, status, more);
}

QString ExpiresAt(Instant end) {
    return uR"(,"expires_at":"%1")"_s.arg(end.ToString());
}

class TransferSellTabTest : public ScreenTest {
protected:
    // The tab is a member and so exists before these services are registered; they need to be
    // there by the time a test calls Show.
    TransferSellTabTest() {
        http.ignoresPictures = true;
        Register<TeamManagementService>();
        Register<TeamLineupService>();
        Register<TransferMarketService>();
        Window().setColor(QColor(0x0b1a29));
        _view.reset(templates.Create(u"Tabs/TransferSellTab"_s, {{u"tab"_s, QVariant::fromValue(&tab)}},
                                     Window().contentItem()));
        SetHeight(680);
    }

    /// The tab on its own, as tall as the window, as the page would place it.
    void SetHeight(int height) {
        Window().resize(384, height);
        _view->setSize({384.0, static_cast<qreal>(height)});
    }

    // The squad is requested only after the listings have been answered, so swapping the two
    // answers would feed each to the wrong request.
    void Show(const QString& listings, const QString& squad = Squad) {
        tab.Show(u"T"_s);
        EXPECT_EQ(http.Last(), ListingsRequest);
        http.Answer(listings);
        EXPECT_EQ(http.Last(), SquadRequest);
        http.Answer(squad);
    }

    QStringList Toasts() {
        QStringList shown;
        // The cast isn't checked at run time: it relies on TopToasts returning a RowModel of
        // ToastObject.
        for (const ToastObject& toast : static_cast<RowModel<ToastObject>*>(toasts.TopToasts())->Rows()) {
            shown.append(toast.message);
        }
        return shown;
    }

    ToastManager toasts;
    TransferSellTab tab;

private:
    // Declared after tab and thus destroyed before it, since the view holds a pointer to the tab.
    std::unique_ptr<QQuickItem> _view;
};

// A listing is matched to players by name, and a starter's lock takes precedence. Both Sams are
// therefore barred, the first as a starter and the second as listed, although there is one
// listing. Omid's listing is sold, so it no longer blocks him.
TEST_F(TransferSellTabTest, StartersAreLockedAndAListedNameCannotBeSoldAgain) {
    Show(u"[%1,%2]"_s.arg(Listing(u"l1"_s, u"Sam"_s, u"active"_s), Listing(u"l2"_s, u"Omid"_s, u"sold"_s)));

    struct Row {
        QString name;
        QString note;
        QString power;
        QString position;
        bool canSell;
    };
    // Powers ending in a half go to the even neighbour: 75.5 gives 76, 72.5 gives 72 and 73.5
    // gives 74. The empty slot and the null on the bench produce no row, which leaves five.
    const Row rows[] = {
        {u"رضا کیانی"_s, u"در ترکیب اصلیه — اول جایگزین بذار"_s, u"76"_s, u"دروازه‌بان"_s, false},
        {u"Sam"_s, u"در ترکیب اصلیه — اول جایگزین بذار"_s, u"72"_s, u"مهاجم"_s, false},
        {u"Sam"_s, u"در بازار"_s, u"74"_s, u"مهاجم"_s, false},
        {u"Omid"_s, {}, u"70"_s, u"هافبک"_s, true},
        {u"کاوه فر"_s, {}, u"68"_s, u"مدافع"_s, true},
    };
    for (int index = 0; index < std::ssize(rows); ++index) {
        const Row& row = rows[index];
        const QString path = u"squad/player#%1/"_s.arg(index);
        Await(path + u"name"_s);
        EXPECT_EQ(TextOf(path + u"name"_s), row.name) << index;
        EXPECT_EQ(TextOf(path + u"note"_s), row.note) << index;
        EXPECT_EQ(TextOf(path + u"power"_s), row.power) << index;
        // Without its trailing slash the path names the whole row, whose text includes the
        // position.
        EXPECT_TRUE(TextOf(path.chopped(1)).contains(row.position)) << index;
        EXPECT_EQ(Find(path + u"sell"_s) != nullptr, row.canSell) << index;
    }
    EXPECT_EQ(TextOf(u"listings/activeListings"_s), u"1"_s);
    EXPECT_EQ(FindAll(u"listings/listing"_s).size(), 1);
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::MarketSellLockedRow), Find(u"squad/player#0"_s));
    // Rows 0 to 2 can't be sold, so row 3 is the first to get the tags for a sellable player and
    // his button.
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::MarketFirstSellableRow), Find(u"squad/player#3"_s));
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::MarketFirstSellButton), Find(u"squad/player#3/sell"_s));
    Screenshot(u"sell-tab"_s);
    SetHeight(860);
    Screenshot(u"sell-tab-860"_s);
}

// The one player is on the bench, so no row is locked for being a starter, and he is listed, so
// none is sellable either. Both tutorial targets must then be absent instead of pointing at some
// other row.
TEST_F(TransferSellTabTest, WithoutStartersOrSellablePlayersNothingIsTagged) {
    Show(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s)),
         uR"({"roster":{"goalkeeper":{},"slots":[{"slot_id":1}],"bench":[%1]}})"_s.arg(Player(u"o"_s, u"Omid"_s)));
    Await(u"squad/player"_s);
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::MarketSellLockedRow), nullptr);
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::MarketFirstSellableRow), nullptr);
}

TEST_F(TransferSellTabTest, ShowsItsWaitEmptyErrorAndNoTeamStates) {
    tab.Show({});
    Await(u"withoutTeam"_s);
    EXPECT_THAT(http.requests, IsEmpty());
    Screenshot(u"sell-tab-no-team"_s);

    tab.Show(u"T"_s);
    Await(u"loading"_s);
    http.Refuse(u"something_new"_s);
    AwaitText(u"loadFailed"_s, u"خطا در دریافت آگهی‌ها"_s);
    Screenshot(u"sell-tab-error"_s);

    Tap(u"loadFailed/retry"_s);
    http.Answer(u"[]"_s);
    http.Answer(u"{}"_s);
    Await(u"loadFailed"_s); // No setup is no squad: the team service says why.
    Tap(u"loadFailed/retry"_s);
    http.Answer(u"[]"_s);
    // A setup that names the team but has no roster is a valid, empty squad, unlike the empty
    // object before it, which counts as a failed load.
    http.Answer(uR"({"team_instance_id":"T"})"_s);
    Await(u"empty"_s);
    EXPECT_EQ(Find(u"loading"_s), nullptr);
    Screenshot(u"sell-tab-empty"_s);
}

// The new listings are shown even though the squad request failed, but the rows stay as the first
// load built them: Omid has no market note although he is now listed.
TEST_F(TransferSellTabTest, AFailedSquadKeepsTheRowsOfTheLastLoad) {
    Show(u"[]"_s);
    Await(u"squad/player#4"_s);
    tab.Load();
    http.Answer(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s)));
    http.Refuse(u"server_error"_s, 500);
    AwaitText(u"loadError"_s, u"خطا در دریافت اطلاعات ترکیب تیم"_s);
    EXPECT_EQ(TextOf(u"squad/player#3/note"_s), QString());
    EXPECT_NE(Find(u"listings/listing"_s), nullptr);
}

TEST_F(TransferSellTabTest, AnInvalidatedTabMarksNobodyAsListed) {
    tab.Show(u"T"_s);
    http.Answer(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s)));
    // Comes between the two answers of one load. The squad answer is still used, but the listings
    // received before it are forgotten, so Omid can be sold.
    tab.Invalidate();
    http.Answer(Squad);
    AwaitText(u"squad/player#3/name"_s, u"Omid"_s);
    EXPECT_NE(Find(u"squad/player#3/sell"_s), nullptr);
}

TEST_F(TransferSellTabTest, TheHighestOfferIsTakenOrTurnedDown) {
    const QString offers = uR"(,"offers":[{"offer_id":"o/2","amount":3000000000},{"offer_id":"o1","amount":9}])"_s;
    Show(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s, offers)));
    EXPECT_EQ(TextOf(u"listing/highestOffer"_s), u"3 میلیارد"_s);
    // The ask is 2.5 billion; the digits around the point are written in reverse order, hence 5.2.
    EXPECT_EQ(TextOf(u"listing/ask"_s), u"5.2 میلیارد"_s);

    DoubleTap(u"listing/decline"_s);
    EXPECT_EQ(http.Last(), u"POST "_s + Market + u"/offers/o%2F2/decline"_s);
    http.Refuse(u"offer_unavailable"_s);
    EXPECT_THAT(Toasts(), ElementsAre(u"این پیشنهاد دیگر معتبر نیست"_s));
    // A refusal must give the button back, as the listing is still there and its offer can be
    // tried again.
    EXPECT_TRUE(Await(u"listing/decline"_s).isEnabled());

    Tap(u"listing/accept"_s);
    EXPECT_EQ(http.Last(), u"POST "_s + Market + u"/offers/o%2F2/accept"_s);
    http.Answer(uR"({"accepted":true})"_s);
    EXPECT_EQ(Toasts().last(), u"فروش انجام شد"_s);
    EXPECT_EQ(http.Last(), ListingsRequest);
    http.Answer(u"[]"_s);
    http.Answer(Squad);
    AwaitGone(u"listings"_s);
}

TEST_F(TransferSellTabTest, AShortfallIsAnAlertAndACancelReloads) {
    Show(u"[%1]"_s.arg(Listing(u"l/1"_s, u"Omid"_s, u"active"_s)));
    EXPECT_EQ(Find(u"listing/offer"_s), nullptr);
    Tap(u"listing/cancel"_s);
    EXPECT_EQ(http.Last(), u"DELETE "_s + Market + u"/listings/l%2F1"_s);
    http.Refuse(u"shop_shortfall"_s);
    AwaitText(u"AlertPopup"_s, u"موجودی کافی برای این خرید نیست"_s);
    EXPECT_THAT(Toasts(), IsEmpty());
    // The popup has to be closed before the cancel button can be tapped a second time.
    Tap(u"AlertPopup/okay"_s);

    Tap(u"listing/cancel"_s);
    http.Answer({}, 204);
    EXPECT_THAT(Toasts(), ElementsAre(u"آگهی لغو شد؛ بازیکن به تیمت برگشت"_s));
    EXPECT_EQ(http.Last(), ListingsRequest);
}

TEST_F(TransferSellTabTest, AListingCountsDownAndReloadsOnceWhenItRunsOut) {
    // Two hours, five minutes and 50 seconds read 05:02, minutes before hours and seconds left
    // out. Thirty seconds later the text is unchanged; another twenty bring it to 04:02.
    const Instant end = ServerClock::UtcNow() + 2h + 5min + 50s;
    Show(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s, ExpiresAt(end))));
    Await(u"the tab in sight"_s, [&] { return tab.IsSeen(); });
    EXPECT_EQ(TextOf(u"listing/status"_s), u"05:02 مانده"_s);
    Pass(30s);
    EXPECT_EQ(TextOf(u"listing/status"_s), u"05:02 مانده"_s);
    Pass(20s);
    EXPECT_EQ(TextOf(u"listing/status"_s), u"04:02 مانده"_s);
    Screenshot(u"sell-tab-listing"_s);

    const qsizetype asked = http.requests.size();
    Pass(2h + 5min);
    EXPECT_EQ(TextOf(u"listing/status"_s), u"منقضی شد"_s);
    // The long wait passes the end of the listing and must cause one reload, not one for every
    // tick after it.
    ASSERT_EQ(http.requests.size(), asked + 1);
    EXPECT_EQ(http.Last(), ListingsRequest);

    // The server hasn't closed it yet: the next ask waits.
    http.Answer(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s, ExpiresAt(end))));
    http.Answer(Squad);
    EXPECT_EQ(http.Unanswered(), 0);
    // The listing came back with the same end, already past. Asking again at once would loop for
    // as long as the server keeps it active, so the tab waits out ExpiryPause: nothing one second
    // before, a request when it is over.
    Pass(TransferSellTab::ExpiryPause - 1s);
    EXPECT_EQ(http.Unanswered(), 0);
    Pass(1s);
    EXPECT_EQ(http.Last(), ListingsRequest);
}

TEST_F(TransferSellTabTest, AListingThatHasRunOutAlreadyReloadsOnlyAfterTheLoad) {
    const Instant past = ServerClock::UtcNow() - 1min;
    tab.Show(u"T"_s);
    http.Answer(u"[%1]"_s.arg(Listing(u"l1"_s, u"Omid"_s, u"active"_s, ExpiresAt(past))));
    EXPECT_EQ(TextOf(u"listing/status"_s), u"منقضی شد"_s);
    // The listing is shown as expired straight away, but the squad request of the running load is
    // still open. The reload starts after that is answered, so two loads don't overlap.
    EXPECT_EQ(http.Last(), SquadRequest);
    http.Answer(Squad);
    Await(u"the reload"_s, [&] { return http.Unanswered() == 1; });
    EXPECT_EQ(http.Last(), ListingsRequest);
}

TEST_F(TransferSellTabTest, TheSellButtonOpensTheSheetForThatPlayer) {
    Show(u"[]"_s);
    // Row 4 is the reserve with id k, and that id has to appear in the suggestion request.
    Tap(u"squad/player#4/sell"_s);
    EXPECT_EQ(http.Last(), u"GET "_s + Market + u"/sell-suggestion/k"_s);
    AwaitText(u"SellSheetPopup/name"_s, u"کاوه فر"_s);
}

} // namespace
