/*
 * Follows the feed of what happened on the market while the coach was away, from the server's
 * answer to the popup, the badge, the acknowledgement and the analytics. Showing the page asks for
 * the feed, a feed with updates opens the popup and raises the badge, and closing the popup
 * acknowledges the updates and lowers it. The acknowledgement waits for the close and is sent
 * once, whichever way the popup goes. Credits are reported apart from that, through a ledger in
 * the preferences that stops a repeated feed from being counted twice.
 */
#include "foundation/events/Events.h"
#include "market/MarketPageFixture.h"
#include "market/page/MarketUpdatesPopup.h"
#include "market/page/TransferMarketAnalytics.h"
#include "support/RecordedAnalytics.h"
#include "ui/badges/NotificationBadgeEvent.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The end of the address, as Asked() and LastTo() match requests by how their address ends.
const QString Ack = u"/market/updates/ack"_s;

/// A sale and a refused bid while the coach was away, and the sale's listing once more as it ended.
const QString Feed = uR"({"team_instance_id":"T","updates":[
    {"kind":"listing_sold","listing_id":"L1","player_name":"Omid Rad","currency":"CASH","amount":3000000000,
     "fee_amount":150000000,"resource_delta":2850000000,"resource_reason":"listing_sold",
     "occurred_at":"2026-03-01T11:00:00Z"},
    {"kind":"offer_rejected","listing_id":"","offer_id":"O1","player_name":"کاوه فر","currency":"COIN","amount":900,
     "resource_delta":900,"resource_reason":"offer_refund","occurred_at":"2026-03-01T11:30:00Z"},
    {"kind":"listing_expired","listing_id":"L1","player_name":"Omid Rad","currency":"CASH"}]})"_s;

// Wraps a name in the Unicode marks for a first-strong isolate and its end. A Latin name inside a
// right-to-left sentence then keeps its own direction and doesn't reorder the words and digits
// around it.
QString Isolate(const QString& name) {
    return u'\u2068' + name + u'\u2069';
}

class MarketUpdatesTest : public MarketPageFixture {
protected:
    // Badge events go into `happened` as the badge's id with "on" or "off", so a test can check
    // their order as plain text.
    MarketUpdatesTest() {
        _badges.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) {
            happened.append(u"%1 %2"_s.arg(event.BadgeId, event.Show ? u"on"_s : u"off"_s));
        });
    }

    /// Shows the page, and answers the buy tab and then the feed.
    void Visit(const QString& feed) {
        // The page has to be shown first, as that is what sends the requests answered here.
        page.Show();
        http.AnswerTo(u"/buy-list", u"{\"slots\":[]}"_s);
        http.AnswerTo(u"/offers", u"[]"_s);
        http.AnswerTo(u"/updates", feed);
    }

    MarketUpdatesPopup* Popup() const { return popups->GetPopup<MarketUpdatesPopup>(); }

private:
    // Held for as long as the fixture lives, because its handler writes to `happened` through
    // `this`.
    EventSubscription _badges;
};

TEST_F(MarketUpdatesTest, TheFeedIsAcknowledgedOnceHoweverItsPopupIsClosed) {
    // Ways for the popup to go, from its own controls to the destruction of the manager that holds
    // it. Calling Close() twice shows that the acknowledgement isn't tied to the number of calls.
    const std::pair<const char*, std::function<void(MarketUpdatesPopup&)>> ways[] = {
        {"its button", [this](auto&) { Tap(u"MarketUpdatesPopup/okay"_s); }},
        {"its close control", [this](auto&) { Tap(u"MarketUpdatesPopup/close"_s); }},
        {"a tap beside it", [this](auto&) { TapBackground(); }},
        {"the back key", [this](auto&) { popups->OnBackKey(); }},
        {"a screen that closes them all", [this](auto&) { popups->CloseAllPopups(); }},
        {"its close, twice",
         [](MarketUpdatesPopup& popup) {
             popup.Close();
             popup.Close();
         }},
        {"the menu going",
         [this](auto&) {
             // Destroying the manager takes its popups along. A new one is made at once because
             // the next round needs somewhere to show its popup.
             popups.reset();
             popups.emplace(Window().contentItem());
         }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        happened.clear();
        // Requests pile up across the rounds, so the acknowledgements are compared with the count
        // at the start of this one.
        const qsizetype acksBefore = Asked(Ack);
        Visit(Feed);
        // The popup is deleted some time after it is closed. A QPointer turns null at that moment,
        // which gives the wait below something to watch without touching a dead object.
        const QPointer<MarketUpdatesPopup> popup = Popup();
        ASSERT_TRUE(popup);
        // Merely showing the updates acknowledges nothing, so a coach who hasn't closed the popup
        // hasn't lost them.
        EXPECT_EQ(Asked(Ack), acksBefore);

        close(*popup);
        Await(u"the popup's end"_s, [&popup] { return popup.isNull(); });
        // The body checked next lists L1 twice, for the sale and the expiry. The refused bid has
        // an empty listing id and so appears by its offer id alone.
        EXPECT_EQ(Asked(Ack), acksBefore + 1);
        // In the order of the updates, repeats and all.
        EXPECT_EQ(LastTo(Ack), uR"(POST {"listing_ids":["L1","L1"],"offer_ids":["O1"]})"_s);
        EXPECT_THAT(happened, ElementsAre(u"transfer_market on"_s, u"transfer_market off"_s));
        page.Hide();
        // Settles what is still waiting, the acknowledgement among it, so that the next round's
        // answers meet only its own requests.
        while (http.Unanswered() > 0) {
            http.Answer(u"{}"_s);
        }
    }
}

TEST_F(MarketUpdatesTest, AFeedThatComesAfterThePageWasLeftIsDropped) {
    const RecordedAnalytics analytics;
    page.Show();
    page.Hide();
    // The answer arrives when the page is already hidden. It must leave no trace: no popup, no
    // badge and no report of what was credited.
    http.AnswerTo(u"/updates", Feed);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_THAT(analytics.Named(u"resource_flow"_s), IsEmpty());

    // A failure, and a feed with nothing in it, show nothing either.
    page.Show();
    // An error in place of the feed is treated quietly, without a popup.
    http.AnswerTo(u"/updates", u""_s, 500);
    page.Hide();
    Visit(uR"({"updates":[]})"_s);
    EXPECT_EQ(Popup(), nullptr);
    // Over the three visits there is a single badge event, and it turns the badge off.
    EXPECT_THAT(happened, ElementsAre(u"transfer_market off"_s));
    EXPECT_EQ(Asked(Ack), 0);
}

TEST_F(MarketUpdatesTest, EachKindOfUpdateHasItsLine) {
    struct Case {
        QString kind;
        QString text;
    };
    const QString omid = Isolate(u"Omid Rad"_s);
    // Numbers are expected with the fraction ahead of the point. The sale at 3 billion less a fee
    // of 150 million leaves 2 850 000 000, which is 2.85 billion and reads 85.2 here. The last row
    // has a kind the popup has no sentence for, and it falls back to the bare name.
    const Case cases[] = {
        {u"listing_sold"_s,
         u"«%1» به قیمت 3 میلیارد فروخته شد (کارمزد 150 میلیون) — دریافتی تو: 85.2 میلیارد"_s.arg(omid)},
        {u"listing_expired"_s, u"آگهی «%1» منقضی شد — به تیمت برگشت"_s.arg(omid)},
        {u"listing_cancelled"_s, u"آگهی «%1» بسته شد"_s.arg(omid)},
        {u"offer_won"_s, u"«%1» رو با 3 میلیارد بردی — روی نیمکت تیمته"_s.arg(omid)},
        {u"offer_rejected"_s, u"پیشنهاد 3 میلیارد تو برای «%1» رد شد — مبلغ برگشت داده شد"_s.arg(omid)},
        {u"offer_expired"_s, u"پیشنهادت برای «%1» منقضی شد — 3 میلیارد برگشت داده شد"_s.arg(omid)},
        {u"player_loaned"_s, omid},
    };
    for (const Case& test : cases) {
        // The same values serve each kind, so the differences between the lines come from the kind
        // alone. The fee and the net sum show up just in the line for a sale.
        const MarketUpdateDto update{.kind = test.kind,
                                     .playerName = u"Omid Rad"_s,
                                     .currency = u"CASH"_s,
                                     .amount = 3'000'000'000,
                                     .feeAmount = 150'000'000,
                                     .resourceDelta = 2'850'000'000};
        EXPECT_EQ(MarketUpdatesPopup::Text(update), test.text) << test.kind.toStdString();
    }
    // A small coin amount is written out in full with no word for its scale. A missing name leaves
    // an empty pair of isolates between the quotes.
    EXPECT_EQ(MarketUpdatesPopup::Text({.kind = u"offer_won"_s, .currency = u"COIN"_s, .amount = 900}),
              u"«%1» رو با 900 بردی — روی نیمکت تیمته"_s.arg(Isolate({})));

    // The popup joins the lines with line breaks, in the order of the feed.
    Visit(Feed);
    Await(u"MarketUpdatesPopup/update"_s);
    // The label keeps the names apart from the sentence by itself.
    EXPECT_EQ(TextOf(u"MarketUpdatesPopup/updates"_s),
              u"«Omid Rad» به قیمت 3 میلیارد فروخته شد (کارمزد 150 میلیون) — دریافتی تو: 85.2 میلیارد\n"
              u"پیشنهاد 900 تو برای «کاوه فر» رد شد — مبلغ برگشت داده شد\n"
              u"آگهی «Omid Rad» منقضی شد — به تیمت برگشت"_s);
    Screenshot(u"market-updates"_s);
    Window().resize(384, 860);
    Screenshot(u"market-updates-860"_s);
}

TEST_F(MarketUpdatesTest, WhatAnUpdateCreditedIsReportedOnceAcrossVisits) {
    RecordedAnalytics analytics;
    // The same listing twice: only the update that credited anything counts.
    const QString feed = uR"({"updates":[
        {"kind":"listing_sold","listing_id":"L","currency":"CASH","resource_delta":0,"resource_reason":"listing_sold",
         "occurred_at":"2026-03-01T11:00:00Z"},
        {"kind":"listing_sold","listing_id":"L","currency":"CASH","resource_delta":500,"resource_reason":"listing_sold",
         "occurred_at":"2026-03-01T11:00:00Z"}]})"_s;
    // The first visit reports 500 once, as the update with a delta of 0 credited nothing. Hiding
    // the page and visiting again brings the same feed, and the total must still be one event.
    Visit(feed);
    page.Hide();
    // The server sends it again, as the acknowledgement has yet to arrive.
    Visit(feed);
    EXPECT_THAT(analytics.Named(u"resource_flow"_s),
                ElementsAre(u"resource_flow flow_type=Source, currency=Cash, item_type=TransferMarket, "
                            u"item_id=listing_sold, amount=500"_s));

    analytics.Clear();
    // This currency name is reported as Coin, and the update has no listing id and no time, so its
    // ledger entry has an empty listing and a 0 in those places.
    const MarketUpdateDto coins{.kind = u"offer_expired"_s,
                                .offerId = u"O"_s,
                                .currency = u"gold_coin"_s,
                                .resourceDelta = 40,
                                .resourceReason = u"offer_refund"_s};
    // Three updates that must not be reported: one without a reason, one without a currency, and
    // one that took 40 away where a source has to add.
    const MarketUpdateDto unreported[] = {
        {.kind = u"offer_expired"_s, .currency = u"COIN"_s, .resourceDelta = 40},
        {.kind = u"offer_expired"_s, .resourceDelta = 40, .resourceReason = u"offer_refund"_s},
        {.kind = u"offer_expired"_s, .currency = u"COIN"_s, .resourceDelta = -40, .resourceReason = u"x"_s},
    };
    for (const MarketUpdateDto& update : unreported) {
        TransferMarketAnalytics::ReportOfflineSource(update);
    }
    TransferMarketAnalytics::ReportOfflineSource(coins);
    // Another moment makes another update.
    TransferMarketAnalytics::ReportOfflineSource(MarketUpdateDto(coins));
    MarketUpdateDto later = coins;
    // Moves the time by a single tick, the smallest difference there is. That alone makes another
    // ledger entry, though the kind, offer and amount are the same.
    later.occurredAt = later.occurredAt + TimeSpan(1);
    TransferMarketAnalytics::ReportOfflineSource(later);
    // Four reportable calls were not made, but three: the update, its copy and the later one. The
    // copy is recognised by its content, not its address, which leaves two events.
    EXPECT_EQ(analytics.Named(u"resource_flow"_s).size(), 2);
    EXPECT_TRUE(analytics.Named(u"resource_flow"_s)[0].contains(
        u"currency=Coin, item_type=TransferMarket, item_id=offer_refund, amount=40"_s));
    // An entry is the kind, listing id, offer id, time and amount, joined by colons. The time
    // counts steps of 100 ns from the start of year 1, so 11:00 on 2026-03-01 gives
    // 639079596000000000. The updates that weren't reported leave no entry.
    EXPECT_EQ(Preferences::Instance()->GetString(u"MarketOfflineSourceLedger"_s),
              uR"(["listing_sold:L::639079596000000000:500","offer_expired::O:0:40","offer_expired::O:1:40"])"_s);
}

} // namespace
