/*
 * Pins the sticker shop of a development server: what the catalogue offers, what a purchase
 * charges and which stickers may be sent in a chat. A purchase carries an id chosen by the client
 * and the price version the client saw; the server recognises a repeat by the first and refuses an
 * outdated price by the second. The fixture signs one coach in and holds that coach's wallet by
 * reference, so the tests can set a balance and see each charge directly.
 */
#include "devserver/chat/StickerShop.h"

#include "ApiClient.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/world/World.h"

using namespace devserver;

namespace {

const QString Catalog = u"/api/v1/stickers/catalog"_s;
const QString Owned = u"/api/v1/player/stickers"_s;

class DevServerStickerShopTest : public testing::Test {
protected:
    DevServerStickerShopTest() {
        QuietOtherCoaches(server);
        SeedClub(server, u"phone"_s);
        client.SignIn();
        // Set after the sign-in, so that the balances expected below count from 5000 coins and 100
        // cash whatever the coach was given.
        wallet.coins = 5000;
        wallet.cash = 100;
    }

    // Version 1 is that of a price that has not been changed yet; after one change the caller has
    // to pass 2.
    Answer Buy(const QString& code, const QString& purchaseId, int priceVersion = 1) {
        return client.Post(u"/api/v1/player/shop/stickers/%1/purchase"_s.arg(code),
                           {{"client_purchase_id", purchaseId}, {"price_version", priceVersion}});
    }

    // Reads the catalogue anew at each call, so a price changed by a control shows at once. An
    // unknown code gives an empty object.
    QJsonObject Item(const QString& code) {
        for (const QJsonValue item : client.Get(Catalog)["items"].toArray()) {
            if (item["code"] == code) {
                return item.toObject();
            }
        }
        return {};
    }

    Answer Send(const QString& stickerId) {
        const QString room = client.Get(u"/api/v1/chat/rooms"_s)["items"][0]["id"].toString();
        // The message id is the sticker's id, so sending the same sticker again in one test
        // repeats the id as well.
        return client.Post(u"/api/v1/chat/rooms/%1/messages"_s.arg(room),
                           {{"client_message_id", stickerId}, {"kind", "sticker"}, {"sticker_id", stickerId}});
    }

    DevServer server{{.freezeClock = true}};
    Coach& coach = server.CoachOf(u"phone"_s);
    Wallet& wallet = server.State().wallets[coach.id];
    ApiClient client{server.Url()};
};

TEST_F(DevServerStickerShopTest, TheCatalogueSellsForCoinsAndCashWithADiscountAndGivesTwoToEveryone) {
    const QJsonArray items = client.Get(Catalog)["items"].toArray();
    ASSERT_EQ(items.size(), 8);
    QStringList defaults;
    QStringList currencies;
    for (const QJsonValue item : items) {
        // The version stands in two places of an item, and a client may use either to ask for the
        // art, so they must agree.
        EXPECT_EQ(item["manifest"]["asset_version"], item["asset_version"]);
        if (item["is_default"].toBool()) {
            defaults.append(item["code"].toString());
            EXPECT_FALSE(item["is_for_sale"].toBool());
        } else {
            currencies.append(item["currency_code"].toString());
        }
    }
    // The order counts here: the trophy comes before the ball in the catalogue.
    EXPECT_EQ(defaults, QStringList({u"trophy"_s, u"ball"_s}));
    EXPECT_TRUE(currencies.contains(u"COIN"_s) && currencies.contains(u"CASH"_s));
    const QJsonObject bounce = Item(u"bounce"_s);
    // 1500 less 20 percent is 1200; the price is what is charged, and the original one is only
    // shown beside it.
    EXPECT_EQ(bounce["price"], 1200);
    EXPECT_EQ(bounce["original_price"], 1500);
    EXPECT_EQ(bounce["discount_percent"], 20);
    EXPECT_EQ(bounce["price_version"], 1);
    // The two default stickers are usable by everyone but do not appear in the list of owned ones.
    EXPECT_TRUE(client.Get(Owned)["sticker_ids"].toArray().isEmpty());
}

TEST_F(DevServerStickerShopTest, APurchaseChargesOncePerPurchaseIdAndAnOwnedStickerCostsNothing) {
    const Answer first = Buy(u"bounce"_s, u"a"_s);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first["sticker_id"], u"sticker-bounce"_s);
    EXPECT_EQ(first["already_owned"], false);
    // 5000 - 1200. The balance is sent as text, not as a number.
    EXPECT_EQ(first["balance"], u"3800"_s);
    // The repeat returns the first answer unchanged, with already_owned still false, so a client
    // that lost the reply sees its purchase succeed. A new id for the same sticker, as below, says
    // true instead and charges nothing.
    EXPECT_EQ(Buy(u"bounce"_s, u"a"_s).json, first.json);
    const Answer again = Buy(u"bounce"_s, u"b"_s);
    EXPECT_EQ(again["already_owned"], true);
    EXPECT_EQ(Buy(u"trophy"_s, u"c"_s)["already_owned"], true);
    EXPECT_EQ(wallet.coins, 3800);

    // The flag is paid for in cash: 100 - 25, with the coins left at 3800.
    EXPECT_EQ(Buy(u"flag"_s, u"d"_s)["balance"], u"75"_s);
    EXPECT_EQ(wallet.cash, 75);
    EXPECT_EQ(client.Get(Owned)["sticker_ids"].toArray(), QJsonArray({u"sticker-bounce"_s, u"sticker-flag"_s}));
    // The id "a" belongs to the purchase of bounce. Using it for another sticker is an error, even
    // for one that is already owned.
    EXPECT_EQ(Buy(u"flag"_s, u"a"_s).Code(), u"purchase_id_reused"_s);
}

TEST_F(DevServerStickerShopTest, AStalePriceOrAShortWalletBuysNothing) {
    ChangeStickerPrice(server, u"medal"_s, 1000);
    // Still sends version 1, while the change has raised it to 2. The purchase is refused although
    // the new price is one the wallet could pay.
    EXPECT_EQ(Buy(u"medal"_s, u"a"_s).Code(), u"price_changed"_s);
    const QJsonObject medal = Item(u"medal"_s);
    EXPECT_EQ(medal["price"], 1000);
    EXPECT_EQ(medal["price_version"], 2);
    EXPECT_EQ(Buy(u"medal"_s, u"b"_s, 2)["balance"], u"4000"_s);

    // Leaves the heart out of reach although 4000 coins remain, so a shortage of one currency is
    // not made up from the other.
    wallet.cash = 10;
    const Answer short_ = Buy(u"heart"_s, u"c"_s);
    EXPECT_EQ(short_.status, 402);
    EXPECT_EQ(short_.Code(), u"insufficient_funds"_s);
    EXPECT_EQ(wallet.cash, 10);
    EXPECT_EQ(Buy(u"nothing"_s, u"e"_s).status, 404);
    EXPECT_EQ(client.Get(Owned)["sticker_ids"].toArray(), QJsonArray({u"sticker-medal"_s}));
}

TEST_F(DevServerStickerShopTest, OnlyAnOwnedStickerCanBeSent) {
    EXPECT_EQ(Send(u"sticker-goal"_s).Code(), u"sticker_not_owned"_s);
    // An id that no sticker has is a bad request, apart from the refusal for one that exists but
    // is not owned.
    EXPECT_EQ(Send(u"sticker-none"_s).status, 400);
    // The ball is one of the default stickers, so it can be sent without a purchase.
    const Answer sent = Send(u"sticker-ball"_s);
    EXPECT_EQ(sent.status, 201);
    EXPECT_EQ(sent["kind"], u"sticker"_s);
    EXPECT_EQ(sent["sticker_id"], u"sticker-ball"_s);
    GiveSticker(server, coach, u"sticker-goal"_s);
    // The same message id was refused above and is accepted now, so a refusal must not record the
    // id as used.
    EXPECT_EQ(Send(u"sticker-goal"_s).status, 201);
}

} // namespace
