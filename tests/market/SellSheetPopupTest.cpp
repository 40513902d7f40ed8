/*
 * Drives the sheet on which a coach puts a player up for sale, from the server's price suggestion
 * to the listing. Opening the sheet asks for the suggestion, and its answer sets the price, its
 * bounds, the fee and the durations; until then the list button is off. Listing sends the chosen
 * price and duration, and success closes the sheet, calls back and shows a toast. A refusal shows
 * an alert, after which the sheet stays if the listing failed and goes if the suggestion did.
 */
#include "market/sell/SellSheetPopup.h"

#include "market/service/TransferMarketService.h"
#include "support/ScreenTest.h"
#include "ui/popups/AlertPopup.h"
#include "ui/toasts/ToastManager.h"

#include <QQmlComponent>
#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Market = u"/api/v1/football-domain/team-instances/T/market"_s;
const QString Sheet = u"SellSheetPopup/"_s;

// Chained arg() calls fill the lowest marker left, so the order of the calls matters. `more` lands
// behind the last member and therefore has to begin with its own comma, or be empty.
QString Suggestion(qint64 suggested, qint64 min, qint64 max, const QString& more = {}) {
    return uR"({"suggested_ask":%1,"min_ask":%2,"max_ask":%3,"formula_price":1800000000,"fee_pct":0.05,
        "currency":"CASH"%4})"_s.arg(suggested)
        .arg(min)
        .arg(max)
        .arg(more);
}

class SellSheetPopupTest : public ScreenTest {
protected:
    SellSheetPopupTest() {
        http.ignoresPictures = true;
        Register<TransferMarketService>();
    }

    // Opens the sheet and checks the request it sends. The space in the player's id must be
    // escaped as %20 in the address. An empty suggestion leaves that request unanswered, so a test
    // can look at the loading state or refuse it.
    SellSheetPopup* Open(const QString& suggestion) {
        PitchPlayerView player;
        player.instanceId = u"p 1"_s;
        player.name = u"امید راد"_s;
        player.position = u"RB"_s;
        player.power = 71.5;
        auto* sheet = PopupManager::Show<SellSheetPopup>(u"T"_s, player, Note(u"listed"_s));
        EXPECT_EQ(http.Last(), u"GET "_s + Market + u"/sell-suggestion/p%201"_s);
        if (!suggestion.isEmpty()) {
            http.Answer(suggestion);
        }
        return sheet;
    }

    // Waits for the button first, as the durations are laid out after the suggestion has arrived.
    bool IsSelected(int hours) {
        return Await(Sheet + u"duration"_s + QString::number(hours)).property("selected").toBool();
    }

    ToastManager toasts;
};

TEST_F(SellSheetPopupTest, TheAskStepsWithinTheServersBounds) {
    Open({});
    EXPECT_NE(Find(Sheet + u"loading"_s), nullptr);
    // Before the answer there is no price or bound to list with, so the button must be off.
    EXPECT_FALSE(Await(Sheet + u"list"_s).isEnabled());
    http.Answer(Suggestion(1800000000, 1000000000, 2000000000));
    EXPECT_EQ(TextOf(Sheet + u"suggestion"_s), u"پیشنهاد سیستم: 8.1 میلیارد"_s);
    // The power of 71.5 is shown rounded, as 72.
    EXPECT_EQ(TextOf(Sheet + u"power"_s), u"قدرت:72"_s);
    EXPECT_EQ(TextOf(Sheet + u"ask"_s), u"8.1 میلیارد"_s);
    Screenshot(u"sell-sheet"_s);
    Window().resize(384, 860);
    Screenshot(u"sell-sheet-860"_s);

    // From 1.8 billion one step up reaches the maximum of 2 billion and the plus goes off. Two
    // steps down then give 1.5 and 1 billion, the minimum, where the minus goes off. Labels put
    // the fraction ahead of the point, so 1.5 reads 5.1.
    Tap(Sheet + u"plus"_s);
    EXPECT_EQ(TextOf(Sheet + u"ask"_s), u"2 میلیارد"_s);
    EXPECT_FALSE(Find(Sheet + u"plus"_s)->isEnabled());
    for (const QString& ask : {u"5.1 میلیارد"_s, u"1 میلیارد"_s}) {
        Tap(Sheet + u"minus"_s);
        EXPECT_EQ(TextOf(Sheet + u"ask"_s), ask);
    }
    EXPECT_FALSE(Find(Sheet + u"minus"_s)->isEnabled());
    EXPECT_TRUE(Find(Sheet + u"plus"_s)->isEnabled());
}

TEST_F(SellSheetPopupTest, BoundsTheWrongWayRoundStopTheStepper) {
    auto* sheet = Open(Suggestion(1500000000, 2000000000, 1000000000));
    // Calls the sheet directly, so a disabled button can't be what holds the price. With a minimum
    // of 2 billion above a maximum of 1 billion, no step is valid and the suggested 1.5 billion
    // stays.
    sheet->Raise();
    sheet->Lower();
    EXPECT_EQ(sheet->AskAmount(), 1500000000);
}

TEST_F(SellSheetPopupTest, PreviewsTheFeeAndWhatIsLeft) {
    struct Case {
        qint64 ask;
        QString fee;
        QString feePreview;
        QString net;
    };
    // Half of 5 is 2.5 and becomes 2, while half of 7 is 3.5 and becomes 4: a tie goes to the even
    // number. The net is the price less the rounded fee, so both leave 3. In the last row 3.5% of
    // 2.5 billion is 87.5 million, the percentage is shown as 4, and the net of 2 412 500 000 is
    // cut to 2.41 billion.
    const Case cases[] = {
        {5, u"0.5"_s, u"کارمزد 50٪: 2"_s, u"دریافتی تو: 3"_s},
        {7, u"0.5"_s, u"کارمزد 50٪: 4"_s, u"دریافتی تو: 3"_s},
        {1000000000, u"0.05"_s, u"کارمزد 5٪: 50 میلیون"_s, u"دریافتی تو: 950 میلیون"_s},
        {2500000000, u"0.035"_s, u"کارمزد 4٪: 5.87 میلیون"_s, u"دریافتی تو: 41.2 میلیارد"_s},
    };
    for (const Case& each : cases) {
        // The first marker appears twice and both are filled, so the price is also the maximum.
        auto* sheet = Open(uR"({"suggested_ask":%1,"min_ask":1,"max_ask":%1,"fee_pct":%2,"currency":"CASH"})"_s.arg(
            QString::number(each.ask), each.fee));
        EXPECT_EQ(sheet->FeePreview(), each.feePreview) << each.ask;
        EXPECT_EQ(sheet->Net(), each.net) << each.ask;
        sheet->Close();
    }
}

TEST_F(SellSheetPopupTest, OffersSixTwelveAndADayWhenTheServerNamesNoDurations) {
    // A missing list and an empty one must behave alike: 6, 12 and 24 hours are offered, with 12
    // selected.
    for (const QString& none : {QString(), u",\"durations_hours\":[]"_s}) {
        Open(Suggestion(1800000000, 1000000000, 2000000000, none));
        EXPECT_TRUE(IsSelected(12));
        EXPECT_FALSE(IsSelected(6));
        Tap(Sheet + u"duration24"_s);
        EXPECT_TRUE(IsSelected(24));
        EXPECT_FALSE(IsSelected(12));
        Tap(Sheet + u"list"_s);
        // The hours in the body come from the tapped button, which shows that the selection
        // reaches the request and isn't just drawn.
        EXPECT_EQ(http.Last(),
                  u"POST "_s + Market +
                      uR"(/listings {"player_instance_id":"p 1","ask_amount":1800000000,"duration_hours":24})"_s);
        http.Answer(uR"({"listing_id":"l"})"_s);
        AwaitGone(Sheet);
    }
    // The callback runs once per successful listing, and there were two rounds.
    EXPECT_THAT(happened, ElementsAre(u"listed"_s, u"listed"_s));
    EXPECT_THAT(static_cast<const RowModel<ToastObject>*>(toasts.TopToasts())->Rows().first().message,
                u"آگهی در بازار ثبت شد"_s);
}

TEST_F(SellSheetPopupTest, OneDurationIsSelectedAndTooManyAreCut) {
    auto* sheet = Open(Suggestion(1800000000, 1000000000, 2000000000, u",\"durations_hours\":[48]"_s));
    // The second duration is the usual choice, like 12 in 6, 12 and 24. A list of one has no
    // second, so its single entry is taken.
    EXPECT_EQ(sheet->SelectedDuration(), 48);
    EXPECT_TRUE(IsSelected(48));
    sheet->Close();

    // Six are sent and the first four kept, so 4 has a button and 5 has none. The selection is
    // again the second one, 2.
    Open(Suggestion(1800000000, 1000000000, 2000000000, u",\"durations_hours\":[1,2,3,4,5,6]"_s));
    EXPECT_TRUE(IsSelected(2));
    EXPECT_NE(Find(Sheet + u"duration4"_s), nullptr);
    EXPECT_EQ(Find(Sheet + u"duration5"_s), nullptr);
}

TEST_F(SellSheetPopupTest, AFailedListingAlertsAndTheSheetStaysForAnotherTry) {
    Open(Suggestion(1800000000, 1000000000, 2000000000));
    // A double tap must not list the player twice. The count of two requests at the end is the
    // suggestion and a single listing.
    DoubleTap(Sheet + u"list"_s);
    http.Refuse(u"listing_slots_full"_s);
    AwaitText(u"AlertPopup"_s,
              u"به حداکثر تعداد آگهی رسیده‌ای؛ ابتدا یکی را لغو کن"_s);
    Screenshot(u"sell-sheet-refused"_s);
    Tap(u"AlertPopup/okay"_s);
    // The controls come back after the refusal, so the coach can change the price or try again
    // without reopening the sheet.
    EXPECT_TRUE(Await(Sheet + u"list"_s).isEnabled());
    EXPECT_TRUE(Find(Sheet + u"minus"_s)->isEnabled());
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_EQ(http.requests.size(), 2);
}

TEST_F(SellSheetPopupTest, AFailedSuggestionAlertsAndCloses) {
    Open({});
    // Without a suggestion the sheet has nothing to offer, so it closes and the alert alone is
    // left.
    http.Refuse(u"player_on_market"_s);
    AwaitText(u"AlertPopup"_s, u"این بازیکن در بازار است؛ ابتدا آگهی را لغو کن"_s);
    EXPECT_EQ(Find(Sheet), nullptr);
}

TEST_F(SellSheetPopupTest, TheCloseControlStaysClearOfTheTabsToasts) {
    QQmlComponent component(&engine);
    component.setData("import Kickvale.Ui\nToastLayer {}", {});
    // Creation is split in two so that the manager is set before the layer is completed, and its
    // bindings don't first run without one.
    const std::unique_ptr<QQuickItem> layer(qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext())));
    component.setInitialProperties(layer.get(), {{u"manager"_s, QVariant::fromValue(&toasts)}});
    layer->setParentItem(Window().contentItem());
    layer->setZ(1);
    component.completeCreate();
    toasts.FireToast(u"پیشنهاد رد شد"_s);
    toasts.FireToast(u"فروش انجام شد"_s);

    // The items have different parents, so their rectangles can be compared only in scene
    // coordinates.
    const auto sceneRect = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    // The sheet is opened afresh at each height, so its layout is checked for short and tall
    // windows alike.
    for (const int height : {680, 760, 860}) {
        Window().resize(384, height);
        auto* sheet = Open(Suggestion(1800000000, 1000000000, 2000000000));
        Reach(Sheet + u"close"_s);
        const QRectF close = sceneRect(*Find(Sheet + u"close"_s));
        const QList<QQuickItem*> shown = FindAll(u"toast"_s);
        // The loop below would pass with no toasts on screen, so both have to be there first.
        ASSERT_EQ(shown.size(), 2);
        for (const QQuickItem* toast : shown) {
            EXPECT_FALSE(close.intersects(sceneRect(*toast))) << height;
        }
        // Keeping clear of the toasts mustn't push the sheet down so far that its list button
        // leaves the window.
        EXPECT_LT(sceneRect(Await(Sheet + u"list"_s)).bottom(), height) << height;
        sheet->Close();
        AwaitGone(Sheet);
    }
}

} // namespace
