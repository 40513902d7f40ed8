/*
 * Drives the chat's sticker shop against the development server: buying with coins and with cash,
 * sending what was bought, closing a purchase dialog while its request is held, and sharing
 * animation slots among looping flipbooks. The fixture fills the wallet, and each test then
 * launches to the menu, opens the stickers and goes to the shop's tab. A cell is named by its row,
 * and rows shift once a bought sticker leaves the shop, so the tests go by sticker id and look the
 * row up just before a tap. Results are checked on both sides, in the popup and header and in the
 * server's wallet, messages and request counts.
 */
#include "chat/stickers/StickerAssetLoaderView.h"
#include "chat/window/SocialPopup.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/chat/StickerArt.h"
#include "journeys/Journey.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString Confirm = u"SocialPurchasePopup/confirm"_s;

/// The shop lists, in the catalogue's order, what is for sale and not yet the coach's.
class StickerShopJourney : public Journey {
protected:
    StickerShopJourney() {
        SeedClub();
        devserver::QuietOtherCoaches(server);
        // The tests write their expected balances out from these two amounts, so a change here
        // must be made there too.
        Wallet().coins = 5000;
        Wallet().cash = 100;
    }

    /// From the menu into the coach's live room, and on to its stickers.
    void OpenStickers() {
        Tap(u"chat"_s);
        Tap(u"SocialPopup/room0"_s);
        Await(u"writing to open"_s, [&] { return Find(u"SocialPopup/messageInput"_s)->isEnabled(); });
        Tap(u"SocialPopup/stickers"_s);
        Await(u"SocialPopup/sticker0"_s);
    }

    /// The row of the sticker among the cells on show, or -1.
    static qsizetype RowOf(const QString& stickerId) {
        // Reads the grid's model and not its items, so a sticker has a row here even if the grid
        // has made no cell for it. The social popup must be open.
        auto* chat = PopupManager::Instance()->GetPopup<SocialPopup>();
        const auto& rows = static_cast<RowModel<SocialStickerItem>*>(chat->StickerRows())->Rows();
        const auto row = std::ranges::find(rows, stickerId, &SocialStickerItem::stickerId);
        return row == rows.end() ? -1 : row - rows.begin();
    }

    // Waits until the sticker is listed, then builds the cell's name from its row: the third row
    // gives SocialPopup/sticker2. The name holds only until the rows change, so ask for it again
    // before each tap.
    QString CellOf(const QString& stickerId) {
        Await(u"the cell of "_s + stickerId, [&] { return RowOf(stickerId) >= 0; });
        return u"SocialPopup/sticker%1"_s.arg(RowOf(stickerId));
    }

    // Works on a copy of the room's messages, so dropping the other kinds leaves the server's own
    // list as it was.
    QList<devserver::ChatMessage> Stickers() {
        QList<devserver::ChatMessage> messages = devserver::LiveRoom(server, Coach()).messages;
        messages.removeIf([](const devserver::ChatMessage& message) { return message.kind != u"sticker"; });
        return messages;
    }

    // Counts requests, not stickers gained, so a second request shows up even where it charged
    // nothing.
    int Purchases() const { return server.Count(u"POST"_s, u"/purchase"_s); }

    /// The views of the looping flipbooks among the cells that the grid has made.
    QList<const StickerView*> LoopingViews() {
        QList<const StickerView*> views;
        for (const QString& id : devserver::LoopingStickerIds()) {
            // CellOf would wait for a row that isn't there, so a flipbook that is bought or not
            // listed is passed over first.
            if (RowOf(id) < 0) {
                continue;
            }
            // A listed sticker may have no item in the grid yet; it is then left out of the
            // answer.
            if (auto* art = static_cast<StickerAssetLoaderView*>(Find(CellOf(id) + u"/stickerArt"_s))) {
                views.append(&art->View());
            }
        }
        return views;
    }
};

TEST_F(StickerShopJourney, TheCoachBuysForCoinsAndForCashOnceEachAndSendsBoth) {
    LaunchToMenu();
    // Taken before the purchase, since the wait below looks for a text that differs from this one.
    const QString coinsBefore = TextOf(u"header/coins"_s);
    OpenStickers();
    Screenshot(u"journey-sticker-collection"_s);
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Screenshot(u"journey-sticker-shop"_s);

    Tap(CellOf(u"sticker-bounce"_s));
    Await(u"SocialPurchasePopup/confirm"_s);
    Screenshot(u"journey-sticker-purchase"_s);
    // The second tap must not buy again; the single request counted below proves it.
    DoubleTap(Confirm);
    AwaitGone(u"SocialPurchasePopup"_s);
    Await(u"the header's coins"_s, [&] { return TextOf(u"header/coins"_s) != coinsBefore; });
    EXPECT_EQ(Wallet().coins, 5000 - 1200);
    EXPECT_EQ(Purchases(), 1);
    // An empty list would also lack the bought sticker, so the wait asks for another sticker to be
    // there as well.
    Await(u"the shop without it"_s, [&] { return RowOf(u"sticker-bounce"_s) < 0 && RowOf(u"sticker-flag"_s) >= 0; });

    const QString cashBefore = TextOf(u"header/cash"_s);
    Tap(CellOf(u"sticker-flag"_s));
    DoubleTap(Confirm);
    AwaitGone(u"SocialPurchasePopup"_s);
    Await(u"the header's cash"_s, [&] { return TextOf(u"header/cash"_s) != cashBefore; });
    EXPECT_EQ(Wallet().cash, 100 - 25);
    EXPECT_EQ(Purchases(), 2);
    Await(u"the shop without it"_s, [&] { return RowOf(u"sticker-flag"_s) < 0 && RowOf(u"sticker-spin"_s) >= 0; });
    Screenshot(u"journey-sticker-shop-after"_s);

    Tap(u"SocialPopup/stickerTabs/tab0"_s);
    Tap(CellOf(u"sticker-bounce"_s));
    // The message input comes back after a sticker is sent, so the stickers must be opened again
    // for the second one.
    Await(u"SocialPopup/messageInput"_s);
    Tap(u"SocialPopup/stickers"_s);
    Tap(CellOf(u"sticker-flag"_s));
    Await(u"both stickers in the room"_s, [&] { return Stickers().size() == 2; });
    EXPECT_EQ(Stickers().at(0).stickerId, u"sticker-bounce"_s);
    EXPECT_EQ(Stickers().at(1).stickerId, u"sticker-flag"_s);
    Await(u"SocialPopup/messageInput"_s);
    // Sending is free: the balances are still the 3800 coins and 75 cash left by the two
    // purchases.
    EXPECT_EQ(Wallet().coins, 5000 - 1200);
    EXPECT_EQ(Wallet().cash, 100 - 25);
}

TEST_F(StickerShopJourney, APurchaseWhoseDialogClosedMidRequestStillReachesTheHeader) {
    LaunchToMenu();
    const QString coinsBefore = TextOf(u"header/coins"_s);
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    Tap(CellOf(u"sticker-medal"_s));
    // Set only now, right before the confirming tap, so that the purchase stays unanswered until
    // Release.
    server.Override(u"POST"_s, u"/purchase"_s, devserver::Hold());
    Tap(Confirm);
    Await(u"the purchase to be held"_s, [&] { return server.HeldCount() == 1; });
    Tap(u"SocialPurchasePopup/close"_s);
    AwaitGone(u"SocialPurchasePopup"_s);
    server.Release();
    // The dialog is gone by now, so the new balance has to reach the header without it.
    Await(u"the header's coins"_s, [&] { return TextOf(u"header/coins"_s) != coinsBefore; });
    EXPECT_EQ(Wallet().coins, 5000 - 900);

    // The page learns of it at its next visit; the same purchase id, sent again, charges nothing.
    Tap(CellOf(u"sticker-medal"_s));
    Tap(Confirm);
    AwaitGone(u"SocialPurchasePopup"_s);
    Await(u"the shop without it"_s, [&] { return RowOf(u"sticker-medal"_s) < 0 && RowOf(u"sticker-goal"_s) >= 0; });
    EXPECT_EQ(Wallet().coins, 5000 - 900);
    // Two requests reached the server, yet the wallet lost 900 only once and stays at 4100.
    EXPECT_EQ(Purchases(), 2);
}

// Four looping flipbooks in view share three animation slots: the fourth shows a still picture until one leaves.
TEST_F(StickerShopJourney, FourLoopingFlipbooksInViewPlayThreeAndTheFourthStaysStill) {
    LaunchToMenu();
    OpenStickers();
    Tap(u"SocialPopup/stickerTabs/tab1"_s);
    // Looks the views up anew at each call, because cells come and go while the grid settles.
    const auto playing = [&] {
        return std::ranges::count_if(LoopingViews(), [](const StickerView* view) { return view->IsPlaying(); });
    };
    Await(u"three of the four to play"_s, [&] {
        return LoopingViews().size() == 4 && playing() == StickerView::MaxAnimated &&
               std::ranges::all_of(LoopingViews(), &StickerView::IsVisible);
    });
    const QList<const StickerView*> views = LoopingViews();
    // The view without a slot may be waiting for one or already showing its preview, so either
    // state marks it.
    const auto waiting = std::ranges::find_if(
        views, [](const StickerView* view) { return view->IsWaitingForSlot() || view->HasPreviewFallback(); });
    ASSERT_NE(waiting, views.end());
    const StickerView* fourth = *waiting;
    // Lets 300 ms go by in six steps with events handled after each, time in which a playing
    // flipbook could leave its first frame.
    for (int pass = 0; pass < 6; ++pass) {
        Pass(50ms);
        ProcessEvents();
    }
    EXPECT_EQ(fourth->Frame(), 0);
    EXPECT_FALSE(fourth->IsPlaying());
    EXPECT_EQ(StickerView::ActiveSlots(), StickerView::MaxAnimated);
    for (QQuickItem* art : FindAll(u"SocialPopup/stickerGrid/stickerArt"_s)) {
        EXPECT_TRUE(static_cast<StickerAssetLoaderView*>(art)->Shown()) << "every cell draws a picture";
    }
    Screenshot(u"journey-sticker-shop-four-flipbooks"_s);

    // Bought, one leaves the shop, and the three that stay all play.
    const QString bought = u"sticker-bounce"_s;
    Tap(CellOf(bought));
    Tap(Confirm);
    AwaitGone(u"SocialPurchasePopup"_s);
    // Three views with three playing means that the one that stood still has taken the slot set
    // free.
    Await(u"the three that stay to play"_s,
          [&] { return RowOf(bought) < 0 && LoopingViews().size() == 3 && playing() == 3; });
}

} // namespace
