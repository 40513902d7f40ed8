/*
 * Drives the sticker page of SocialPopup and its purchase dialog from taps to requests and back,
 * with scripted HTTP answers. OpenStickers leads the popup into room "r1", answers what the room
 * asks for and then supplies the catalogue and the owned ids, from which the page fills its two
 * tabs. A purchase goes from Buy through the confirm button to a reply for "/purchase"; after a
 * success come the profile, with the new balances, and a fresh catalogue. Replies are given by
 * hand, so a test can look at the state while a request is still open. Balances and the player's
 * id live in DataManager, which the fixture fills before the popup is made.
 */
#include "chat/widgets/SocialPresentation.h"
#include "chat/widgets/SocialPurchasePopup.h"
#include "chat/window/SocialPopup.h"
#include "foundation/events/Events.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"
#include "support/ScriptedWebSocketClient.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

using testing::ElementsAre;

// These are ends of request URLs. CountOf compares with endsWith, so a path that carries a query
// needs the query in the text too, as OpenStickers does for rooms and messages.
const QString Catalog = u"/stickers/catalog"_s;
const QString Owned = u"/player/stickers"_s;
const QString Profile = u"/player/profile"_s;

/// A sticker of the catalogue; `sale` adds its price members, such as `"price":900,"currency_code":"coin"`.
QString Sticker(const QString& id, const QString& sale = {}, const QString& more = {}) {
    // The extra members are raw JSON put in front of the closing brace, each with its own leading
    // comma. The three-argument arg() replaces the markers in one pass, with %1 filled in all
    // three places.
    return uR"({"id":"%1","code":"c-%1","name":"استیکر %1","can_send":true,"asset_version":1%2%3})"_s.arg(
        id, sale.isEmpty() ? QString() : u",\"is_for_sale\":true,"_s + sale, more.isEmpty() ? QString() : u',' + more);
}

QString Items(const QStringList& stickers) {
    return uR"({"version":1,"items":[%1]})"_s.arg(stickers.join(u','));
}

QString Wallet(int coins, int cash) {
    // Chained arg() calls fill the lowest marker left, so coins must come before cash.
    return uR"({"player":{"id":"p1"},"wallet":{"entries":[{"currency_code":"coin","balance":%1},)"
           uR"({"currency_code":"cash","balance":%2}]}})"_s.arg(coins)
               .arg(cash);
}

// One sticker for each route: a default one, one that Answer reports as owned although it is for
// sale, a discounted coin sticker, a cash sticker, and one that is neither owned, default nor for
// sale and so appears on neither tab. Tests edit entries 1 and 2 by index and tap cells by
// position, so the order matters.
const QStringList Shelf = {
    Sticker(u"free"_s, {}, u"\"is_default\":true"_s),
    Sticker(u"mine"_s, u"\"price\":500,\"currency_code\":\"coin\""_s),
    Sticker(
        u"goal"_s,
        u"\"price\":1200,\"original_price\":1500,\"discount_percent\":20,\"currency_code\":\"coin\",\"price_version\":3"_s),
    Sticker(u"cup"_s, u"\"price\":25,\"currency_code\":\"cash\",\"price_version\":1"_s),
    Sticker(u"hidden"_s),
};

class SocialStickersTest : public ScreenTest {
protected:
    SocialStickersTest() {
        http.ignoresPictures = true;
        // Starting balances for the purchase tests: 5000 - 1200 leaves 3800 coins, and 100 - 25
        // leaves 75 cash.
        DataManager::Set<CoinAmount>(Decimal(5000));
        DataManager::Set<CashAmount>(Decimal(100));
    }

    /// The stickers page of room "r1", with that catalogue, of which the coach owns "mine".
    void OpenStickers(const QStringList& stickers = Shelf, bool writable = true) {
        // A test may show the popup itself beforehand, to set it up before any stickers arrive;
        // that popup is then used here.
        if (!window) {
            window = PopupManager::Show<SocialPopup>(api, u"http://chat.test:8080"_s);
        }
        window->OpenRoomById(u"r1"_s);
        Reply(u"/rooms?before_id=&limit=50"_s, uR"({"items":[{"id":"r1","name":"لیگ برتر","status":"active"}]})"_s);
        Reply(u"/capabilities"_s, writable ? uR"({"can_write":true})"_s : uR"({"can_write":false})"_s);
        Reply(u"/messages?before_seq=&limit=50"_s, uR"({"items":[],"has_more":false,"watermark":0})"_s);
        Tap(u"SocialPopup/stickers"_s);
        Answer(stickers);
    }

    void Answer(const QStringList& stickers = Shelf) {
        Reply(Catalog, Items(stickers));
        // The same single owned id goes with whatever catalogue is passed, so a test where
        // ownership changes must reply to the two requests itself.
        Reply(Owned, uR"({"sticker_ids":["mine"]})"_s);
    }

    void Reply(QStringView pathEnd, const QString& body, int status = 200) {
        http.AnswerTo(pathEnd, body, status);
        // Lets the code waiting for this answer run, so that its follow-up requests and changed
        // rows are there for the test's next line.
        ProcessEvents();
    }

    QStringList Shown() const {
        QStringList ids;
        for (const SocialStickerItem& item : Rows()) {
            ids.append(item.stickerId);
        }
        return ids;
    }

    const QList<SocialStickerItem>& Rows() const {
        // The cast is unchecked and relies on StickerRows giving a RowModel of SocialStickerItem.
        // The list belongs to that model and holds the rows of the tab on show.
        return static_cast<RowModel<SocialStickerItem>*>(window->StickerRows())->Rows();
    }

    /// The purchases sent, as "code id version".
    QStringList Purchases() const {
        QStringList sent;
        // The pattern needs price_version directly after the id in the body. A purchase that
        // didn't match would still be listed, with both parts empty, so the size of the result
        // counts the purchase requests either way.
        const QRegularExpression body(uR"re("client_purchase_id":"([^"]+)","price_version":(\d+))re"_s);
        for (const HttpRequest& request : http.requests) {
            if (request.url.endsWith(u"/purchase")) {
                const auto match = body.match(QString::fromUtf8(request.body));
                // The code is the last part but one of the URL: an address ending in
                // /c-goal/purchase, with version 3, gives "c-goal", the id and "3".
                sent.append(request.url.section(u'/', -2, -2) + u' ' + match.captured(1) + u' ' + match.captured(2));
            }
        }
        return sent;
    }

    qsizetype CountOf(QStringView pathEnd) const {
        // Answered requests are counted too, so an unchanged count shows that nothing was fetched
        // again.
        return std::ranges::count_if(http.requests, [&](const HttpRequest& r) { return r.url.endsWith(pathEnd); });
    }

    /// At the canvas's shortest and tallest, then back at the shortest.
    void Screens(const QString& name) {
        for (const int height : {860, 680}) {
            Window().resize(384, height);
            Screenshot(u"%1-%2"_s.arg(name).arg(height));
        }
    }

    // The row is the position on the tab on show; in the shop of the default shelf, 0 is "goal"
    // and 1 is "cup". Waiting for the confirm button makes sure the dialog is there before a test
    // taps in it.
    void Buy(int row) {
        Tap(u"SocialPopup/stickerGrid/sticker%1"_s.arg(row));
        Await(u"SocialPurchasePopup/confirm"_s);
    }

    // A member initialiser is used for its side effect: members are set up in order of
    // declaration, so the player's id is stored before the API client below is made.
    const bool signedIn = (DataManager::Set<PlayerId>(u"p1"_s), true);
    SocialApiClient api{ServiceLocator::Find<HttpManager>()};
    ScriptedWebSocketClient sockets;
    // Becomes null by itself if the popup is destroyed, which makes OpenStickers show a new one.
    QPointer<SocialPopup> window;
};

TEST_F(SocialStickersTest, TheCollectionHoldsTheOwnedAndDefaultStickersAndTheShopTheRestForSale) {
    OpenStickers();
    EXPECT_EQ(window->Title(), u"استیکرها"_s);
    EXPECT_THAT(Shown(), ElementsAre(u"free"_s, u"mine"_s));
    EXPECT_EQ(window->StickerColumns(), 4);
    EXPECT_EQ(Find(u"SocialPopup/stickerHint"_s), nullptr);
    Screens(u"chat-stickers-collection"_s);

    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    EXPECT_THAT(Shown(), ElementsAre(u"goal"_s, u"cup"_s));
    EXPECT_EQ(window->StickerColumns(), 3);
    // Switching tabs sorts out the catalogue already loaded and sends no second request.
    EXPECT_EQ(CountOf(Catalog), 1);
    Screens(u"chat-stickers-shop"_s);

    // Back goes to the room's conversation, and the page shows the tab last chosen when it opens again.
    Tap(u"SocialPopup/back"_s);
    EXPECT_EQ(window->ShownPage(), SocialPopup::Pages::Chat);
    Tap(u"SocialPopup/stickers"_s);
    // Reopening the page asks for the catalogue and the owned ids again, so both need an answer
    // before the rows can be checked.
    Answer();
    EXPECT_TRUE(window->Shop());
    EXPECT_THAT(Shown(), ElementsAre(u"goal"_s, u"cup"_s));
}

TEST_F(SocialStickersTest, TheGridFillsItsWidthAndGivesEveryShopCellTheTallestPriceBlock) {
    // Shown before OpenStickers so that the measure is in place when the first cells are laid out.
    // The measure gives ten points for each line of as many characters as the width has points, so
    // short texts in these wide cells stay at one line.
    window = PopupManager::Show<SocialPopup>(api, u"http://chat.test:8080"_s);
    // Ten points a line, and a line for each ten characters past the width.
    window->SetTextMeasure([](const QString& text, qreal width) { return 10 * std::ceil(text.size() * 1.0 / width); });
    OpenStickers();
    Reach(u"SocialPopup/sticker0"_s);
    const qreal area = Find(u"SocialPopup/stickerGrid"_s)->parentItem()->width();
    const qreal padding = window->StickerGridPadding();
    const qreal spacing = window->StickerGridSpacing();
    // Four columns have three gaps. The padding is subtracted once because it covers both sides;
    // the first cell's right edge is later expected half of it from the side.
    EXPECT_DOUBLE_EQ(window->StickerCellWidth(), (area - padding - 3 * spacing) / 4);
    EXPECT_DOUBLE_EQ(window->StickerCellHeight(), window->StickerCellWidth());

    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Reach(u"SocialPopup/sticker0"_s);
    const qreal width = (area - padding - 2 * spacing) / 3;
    EXPECT_DOUBLE_EQ(window->StickerCellWidth(), width);
    // The discounted cell's block is the taller: the price before the discount stands above its price.
    EXPECT_DOUBLE_EQ(window->StickerCellHeight(), width + 16 + 23.2 + 4);
    // "cup" has no discount and would need just 23.2, but gets the block height of "goal" as well.
    for (const SocialStickerItem& cell : Rows()) {
        EXPECT_DOUBLE_EQ(cell.priceHeight, 16 + 23.2) << cell.stickerId.toStdString();
    }
    // The cells fill from the right, within the padding.
    QQuickItem* grid = Find(u"SocialPopup/stickerGrid"_s)->parentItem();
    // Both cells are mapped into the grid's parent so that their edges can be compared; the height
    // of 1 has no part in the checks.
    const QRectF first = Find(u"SocialPopup/sticker0"_s)->mapRectToItem(grid, QRectF(0, 0, width, 1));
    const QRectF second = Find(u"SocialPopup/sticker1"_s)->mapRectToItem(grid, QRectF(0, 0, width, 1));
    EXPECT_DOUBLE_EQ(first.right(), area - padding / 2);
    EXPECT_NEAR(first.left() - second.right(), spacing, 1e-9);
    EXPECT_EQ(first.top(), second.top());
}

TEST_F(SocialStickersTest, ShowsTwentyAtATimeAndInAReadOnlyRoomSaysWhyNothingCanBeSent) {
    // One owned and 24 default stickers make 25: 20 at first, and the remaining five after one
    // tap, when the button for more goes away.
    QStringList many = {Sticker(u"mine"_s, u"\"price\":500,\"currency_code\":\"coin\""_s)};
    for (int i = 0; i < 24; ++i) {
        many.append(Sticker(u"d%1"_s.arg(i), {}, u"\"is_default\":true"_s));
    }
    OpenStickers(many, false);
    EXPECT_EQ(Rows().size(), 20);
    const QList<QQuickItem*> hint = Await(u"SocialPopup/stickerHint"_s).findChildren<QQuickItem*>();
    EXPECT_TRUE(std::ranges::none_of(hint, [](const QQuickItem* item) { return item->property("truncated").toBool(); }))
        << "the hint takes a second line";
    Screenshot(u"chat-stickers-read-only"_s);
    EXPECT_FALSE(Rows().first().interactable);
    EXPECT_FALSE(Await(u"SocialPopup/sticker0/tile"_s).isEnabled());
    // A disabled QQuickItem disables its children, so the art can stay enabled only because it
    // isn't inside the tile.
    EXPECT_TRUE(Find(u"SocialPopup/sticker0/stickerArt"_s)->isEnabled()) << "its sticker still plays";
    Tap(u"SocialPopup/moreStickers"_s);
    EXPECT_EQ(Rows().size(), 25);
    EXPECT_EQ(Find(u"SocialPopup/moreStickers"_s), nullptr);
    Tap(u"SocialPopup/stickerTabs/tab0"_s);
    // Had the tap started the tab afresh, the list would be back to its first 20.
    EXPECT_EQ(Rows().size(), 25) << "the tab on show takes no tap";

    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    // The shop is empty because "mine" is owned and the default stickers carry no sale.
    EXPECT_TRUE(Find(u"SocialPopup/empty"_s));
    EXPECT_EQ(TextOf(u"SocialPopup/empty"_s), u"فعلاً استیکر تازه‌ای برای خرید نیست."_s);
    EXPECT_EQ(Find(u"SocialPopup/stickerHint"_s), nullptr);
}

TEST_F(SocialStickersTest, AFailedRefreshOffersARetryThatReadsTheCatalogueAgain) {
    OpenStickers({});
    // Passing false chooses the collection, whose two stickers are expected once the retry has
    // been answered.
    window->OnStickerTabClicked(false);
    window->OnBackClicked();
    ProcessEvents();
    Tap(u"SocialPopup/stickers"_s);
    // A failure of the catalogue is enough for the error state; the owned ids have had no answer
    // at this point.
    Reply(Catalog, {}, 503);
    EXPECT_TRUE(window->IsError());
    Tap(u"SocialPopup/retry"_s);
    Answer();
    EXPECT_FALSE(window->IsError());
    EXPECT_THAT(Shown(), ElementsAre(u"free"_s, u"mine"_s));
}

TEST_F(SocialStickersTest, ADoublePressBuysOnceAndTheWalletAndTheShopFollow) {
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Buy(0);
    auto* dialog = popups->GetPopup<SocialPurchasePopup>();
    EXPECT_EQ(dialog->Title(), u"استیکر goal"_s);
    EXPECT_EQ(dialog->Discount(), u"20٪ تخفیف"_s);
    Screens(u"chat-sticker-purchase"_s);
    // The first press disables the button while its request is open, so the second finds nothing
    // to press and one purchase is sent.
    DoubleTap(u"SocialPurchasePopup/confirm"_s);
    EXPECT_EQ(Purchases().size(), 1);
    EXPECT_FALSE(Find(u"SocialPurchasePopup/confirm"_s)->isEnabled());
    Screens(u"chat-sticker-purchase-buying"_s);

    Reply(u"/purchase"_s, uR"({"sticker_id":"goal","already_owned":false,"currency_code":"coin","balance":"3800"})"_s);
    // The dialog closes on the purchase's own answer, before the profile has been read.
    AwaitGone(u"SocialPurchasePopup"_s);
    Reply(Profile, Wallet(3800, 100));
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(3800));
    Reply(Catalog, Items(Shelf));
    Reply(Owned, uR"({"sticker_ids":["mine","goal"]})"_s);
    // "goal" is now among the owned ids and leaves the shop. Its purchase id has been dropped as
    // well, which the empty string below shows.
    EXPECT_THAT(Shown(), ElementsAre(u"cup"_s));
    EXPECT_EQ(window->PurchaseIdOf(u"c-goal"_s), QString());
}

TEST_F(SocialStickersTest, AChangedPriceIsNotBoughtAndTheNextAttemptTakesANewIdAndTheNewPrice) {
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Buy(0);
    Tap(u"SocialPurchasePopup/confirm"_s);
    const QString first = window->PurchaseIdOf(u"c-goal"_s);
    EXPECT_EQ(first.size(), 36);
    Reply(u"/purchase"_s, uR"({"code":"price_changed"})"_s, 409);
    EXPECT_EQ(TextOf(u"SocialPurchasePopup/confirm"_s), u"بررسی قیمت تازه"_s);
    EXPECT_EQ(
        TextOf(u"SocialPurchasePopup/status"_s),
        u"قیمت این استیکر تغییر کرده است. بدون تأیید دوباره خرید نمی‌شود."_s);
    Screens(u"chat-sticker-purchase-price-changed"_s);

    // After a changed price the same button reads the catalogue anew and closes the dialog instead
    // of buying.
    Tap(u"SocialPurchasePopup/confirm"_s);
    AwaitGone(u"SocialPurchasePopup"_s);
    QStringList repriced = Shelf;
    // Entry 2 is "goal". Price and version change together, since the purchase sends the version
    // and the dialog shows the price.
    repriced[2].replace(u"\"price_version\":3"_s, u"\"price_version\":4"_s).replace(u"1200"_s, u"1300"_s);
    Answer(repriced);
    Buy(0);
    EXPECT_EQ(TextOf(u"SocialPurchasePopup/price"_s), SocialPresentation::Price(1300, u"coin"_s));
    Tap(u"SocialPurchasePopup/confirm"_s);
    const QString second = window->PurchaseIdOf(u"c-goal"_s);
    EXPECT_NE(second, first);
    // Exactly two purchases: the refused one with version 3, and a new id with version 4. The tap
    // that went to look at the new price sent none.
    EXPECT_THAT(Purchases(), ElementsAre(u"c-goal "_s + first + u" 3"_s, u"c-goal "_s + second + u" 4"_s));
}

TEST_F(SocialStickersTest, AnOrdinaryFailureSendsTheSamePurchaseAgainAndAClosedDialogKeepsItsId) {
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Buy(1);
    Tap(u"SocialPurchasePopup/confirm"_s);
    Reply(u"/purchase"_s, {}, 503);
    EXPECT_EQ(TextOf(u"SocialPurchasePopup/confirm"_s), u"تلاش دوباره"_s);
    EXPECT_TRUE(popups->GetPopup<SocialPurchasePopup>()->IsError());
    Screens(u"chat-sticker-purchase-failed"_s);
    Tap(u"SocialPurchasePopup/confirm"_s);
    Reply(u"/purchase"_s, {}, 503);
    Tap(u"SocialPurchasePopup/close"_s);
    AwaitGone(u"SocialPurchasePopup"_s);
    Buy(1);
    Tap(u"SocialPurchasePopup/confirm"_s);
    const QStringList sent = Purchases();
    ASSERT_EQ(sent.size(), 3);
    // The first try, the retry in the dialog and the try after reopening are equal in code, id and
    // version. A 503 thus keeps the purchase id, unlike the price change, and closing the dialog
    // doesn't drop it.
    EXPECT_EQ(sent.count(sent.first()), 3);
    EXPECT_EQ(CountOf(Catalog), 1);
}

TEST_F(SocialStickersTest, APurchaseWhoseDialogClosedMidRequestStillBringsTheNewBalances) {
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Buy(1);
    Tap(u"SocialPurchasePopup/confirm"_s);
    Tap(u"SocialPurchasePopup/close"_s);
    AwaitGone(u"SocialPurchasePopup"_s);
    // Registered before the purchase is answered, so the list holds what the answers set off: a
    // single wallet event.
    NoteEvent<WalletChangedEvent>(u"wallet"_s);
    Reply(u"/purchase"_s, uR"({"sticker_id":"cup","currency_code":"cash","balance":"75"})"_s);
    Reply(Profile, Wallet(5000, 75));
    EXPECT_EQ(DataManager::Get<CashAmount>(), Decimal(75));
    EXPECT_THAT(happened, ElementsAre(u"wallet"_s));
    // The page learns of the purchase at its next refresh; the id stays for a purchase that the server holds.
    EXPECT_EQ(CountOf(Catalog), 1);
    EXPECT_FALSE(window->PurchaseIdOf(u"c-cup"_s).isEmpty());
}

TEST_F(SocialStickersTest, AFailedProfileReadLeavesTheStickerBoughtAndTheDialogClosed) {
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Buy(1);
    Tap(u"SocialPurchasePopup/confirm"_s);
    Reply(u"/purchase"_s, uR"({"sticker_id":"cup"})"_s);
    AwaitGone(u"SocialPurchasePopup"_s);
    Reply(Profile, {}, 500);
    // The purchase answer here carries no balance and the profile read fails, so the old cash
    // amount stays until a later read succeeds.
    EXPECT_EQ(DataManager::Get<CashAmount>(), Decimal(100));
    Answer();
    EXPECT_FALSE(window->IsError());
}

TEST_F(SocialStickersTest, AnOwnedStickerGoesToTheRoomAndTheConversationComesBack) {
    // The catalogue's manifest is kept for the conversation, which then needs no fetch of its own.
    QStringList stickers = Shelf;
    // Takes off the sticker's closing brace so that the manifest can be appended as one more
    // member; the last of the three braces added closes the sticker again.
    stickers[1].chop(1);
    stickers[1] += uR"(,"manifest":{"schema_version":1,"kind":"static_png_v1","asset_version":1,)"
                   uR"("preview":{"key":"http://chat.test:8080/mine.png","sha256":"00"}}})"_s;
    OpenStickers(stickers);
    Tap(u"SocialPopup/stickerGrid/sticker1"_s);
    // Refers to an element of the request list, so it is read before the reply, which may lead to
    // further requests.
    const HttpRequest& sent = http.requests.last();
    EXPECT_TRUE(sent.url.endsWith(u"/rooms/r1/messages"));
    EXPECT_TRUE(sent.body.contains(R"("kind":"sticker")"));
    EXPECT_TRUE(sent.body.contains(R"("sticker_id":"mine")"));
    Reply(u"/rooms/r1/messages"_s,
          uR"({"id":"m1","room_id":"r1","message_seq":1,"version":1,"author_player_id":"p1","kind":"sticker",)"
          uR"("sticker_id":"mine","asset_version":1,"created_at":"2024-01-01T10:00:00Z"})"_s);
    EXPECT_EQ(window->ShownPage(), SocialPopup::Pages::Chat);
    const QList<SocialMessageItem>& rows = static_cast<SocialMessageList*>(window->MessageRows())->Rows();
    ASSERT_FALSE(rows.isEmpty());
    // The server's message names the sticker and its version but brings no manifest, so this one
    // comes from the catalogue.
    EXPECT_TRUE(rows.first().stickerManifest.isValid());
    EXPECT_FALSE(std::ranges::any_of(http.requests, [](const HttpRequest& r) { return r.url.contains(u"/assets/"); }));
}

} // namespace
