/*
 * Runs a development server inside the test and calls it over HTTP to pin the shop's money rules:
 * store payments, limited offers, purchases with coins, gift codes, timed free rewards and the
 * configuration for videos. A store payment takes two calls in order: Pay registers a token for a
 * product, then Verify credits the pack to the wallet. The fixture signs one coach in and keeps
 * references into the server's own state, so a test can set a balance directly and compare it with
 * the answers. The fixture's clock is frozen, and the tests move it by hand to cross cooldowns and
 * offer windows.
 */
#include "ApiClient.h"
#include "Records.h"
#include "devserver/http/Wire.h"
#include "devserver/shop/ShopSeed.h"
#include "devserver/vendor/VendorSeed.h"
#include "shop/service/ShopRecords.h"

#include <QImage>
#include <QTemporaryDir>

using namespace devserver;

namespace {

const QString Shop = u"/api/v1/player/shop"_s;
const QString Profile = u"/api/v1/player/profile"_s;

class DevServerShopTest : public testing::Test {
protected:
    // The balances are set after the sign-in, so they replace whatever a new coach is given. Every
    // sum expected in the fixture's tests counts from 1000 coins and no cash.
    DevServerShopTest() {
        client.SignIn();
        wallet = {.coins = 1000, .cash = 0};
    }

    /// What the store's servers hear when the player pays in the store.
    Answer Pay(const QString& productId, const QString& token) {
        // The order id is derived from the token: "token-1" is registered with "order-token-1", so
        // a test can look a payment up by either. The developer payload says coins_500 for every
        // product, yet starter_pack and night_offer are credited all the same, so the payload does
        // not decide which pack is given.
        return client.Post(u"/vendor/store/purchases"_s, {{"product_id", productId},
                                                          {"purchase_token", token},
                                                          {"order_id", u"order-"_s + token},
                                                          {"package_name", "kickvale.game"},
                                                          {"purchase_time", qint64(1'900'000'000'000)},
                                                          {"developer_payload", "coins_500"}});
    }
    // The token is a QJsonValue rather than a QString so that a test can send null, which is what
    // a default QJsonValue holds. With a null token the payment has to be found by its order id,
    // and with both null there is nothing to find.
    Answer Verify(const QString& code, const QJsonValue& token, const QJsonValue& orderId = {}) {
        return client.Post(Shop + u"/packages/%1/iap/verify"_s.arg(code),
                           {{"store", "myket"}, {"order_id", orderId}, {"purchase_token", token}});
    }
    Answer Buy(const QString& code) { return client.Post(Shop + u"/avatars/%1/purchase"_s.arg(code)); }
    Answer Equip(const QString& code) { return client.Put(u"/api/v1/player/avatar"_s, {{"currency_code", code}}); }
    Answer Redeem(const QString& code) {
        return client.Post(u"/api/v1/football-domain/gift-codes/redeem"_s, {{"code", code}});
    }
    QJsonArray Offers() { return client.Get(Shop + u"/limited-offers"_s)["offers"].toArray(); }
    // A pack that is not listed comes back as null, and a member read from it is undefined. That
    // equals neither true nor false, so an expectation on "owned" fails for a misspelt code
    // instead of passing by chance.
    QJsonValue Package(const QString& code) {
        for (const QJsonValue pack : client.Get(Shop + u"/packages"_s)["packages"].toArray()) {
            if (pack["code"] == code) {
                return pack;
            }
        }
        return {};
    }

    // Declared first because the members below are initialised in this order and need it: the
    // client takes its address, and coach and wallet refer into its state. The two cooldowns
    // differ, so a reward that waited for the other one's time would be noticed.
    DevServer server{{.dailyRewardCooldown = 30s,
                      .wheelCooldown = 45s,
                      .startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC),
                      .freezeClock = true}};
    ApiClient client{server.Url()};
    Coach& coach = server.CoachOf(u"phone"_s);
    // A reference and not a copy: a balance written here is what the server charges on its next
    // request, and a purchase shows here without another call.
    Wallet& wallet = server.State().wallets[coach.id];
};

// Reads by position, coins first and cash second, so {1500, 0} means 1500 coins and no cash. An
// answer that listed the currencies the other way round would fail the comparison.
QJsonValue Balances(const QJsonValue& wallet) {
    const QJsonArray entries = wallet["entries"].toArray();
    return QJsonArray{entries[0]["balance"], entries[1]["balance"]};
}

TEST_F(DevServerShopTest, AnswersReadIntoTheGamesRecords) {
    ExpectReadsInto<ShopPackagesResponseDto>(client.Get(Shop + u"/packages"_s));
    ExpectReadsInto<LimitedOffersResponseDto>(client.Get(Shop + u"/limited-offers"_s));
    // The falcon has to be bought before it is equipped below, since an avatar that is not owned
    // is refused. The 1000 coins of the fixture cover it.
    ExpectReadsInto<PurchaseAvatarShopResultDto>(Buy(u"avatar_falcon"_s));
    ExpectReadsInto<AvatarShopDto>(client.Get(Shop + u"/avatars"_s));
    ExpectReadsInto<SelectAvatarResultDto>(Equip(u"AVATAR_FALCON"_s));
    ExpectReadsInto<PlayerProfileDto>(client.Get(Profile));
    ExpectReadsInto<RedeemGiftCodeDto>(Redeem(u"KICKVALE-WELCOME"_s));
}

TEST_F(DevServerShopTest, APaymentIsCreditedOnceWhateverTheRepeats) {
    ASSERT_EQ(Pay(u"kickvale.coins.500"_s, u"token-1"_s).status, 200);
    const Answer first = Verify(u"coins_500"_s, u"token-1"_s);
    EXPECT_EQ(Balances(first["profile"]["wallet"]), (QJsonArray{1500, 0}));
    EXPECT_EQ(first["should_consume"], true);
    EXPECT_EQ(first["bypassed"], false);

    EXPECT_EQ(Pay(u"kickvale.coins.500"_s, u"token-1"_s).status, 200) << "the store may tell of a payment twice";
    // The whole answer is compared, not only the status: a client that lost the first reply gets
    // the same balances and flags when it asks again, while the wallet stays at 1500.
    EXPECT_EQ(Verify(u"coins_500"_s, u"token-1"_s).json, first.json);
    EXPECT_EQ(Verify(u"coins_500"_s, QJsonValue(), u"order-token-1"_s).json, first.json) << "by its order id";
    EXPECT_EQ(wallet.coins, 1500);

    ApiClient tablet(server.Url());
    tablet.SignIn(u"tablet"_s);
    // The token was already credited to the first coach, so another one cannot use it, even though
    // the package matches the product paid for.
    EXPECT_EQ(tablet.Post(Shop + u"/packages/coins_500/iap/verify"_s, {{"purchase_token", "token-1"}}).Code(),
              u"iap_purchase_already_used"_s);
    // A token stays bound to the product it was first registered with. Repeating the same pair is
    // answered with 200, but the same token for another product is refused.
    EXPECT_EQ(Pay(u"kickvale.cash.small"_s, u"token-1"_s).Code(), u"purchase_token_taken"_s);
}

// Three payments are registered and only "starter" is credited before the cases run. The other two
// stay unused, so each refusal comes from the rule under test and not from a token that was spent
// earlier.
TEST_F(DevServerShopTest, AVerificationThatCreditsNothingIsRefused) {
    Pay(u"kickvale.coins.500"_s, u"coins"_s);
    Pay(u"kickvale.starter"_s, u"starter"_s);
    Pay(u"kickvale.starter"_s, u"starter-again"_s);
    ASSERT_EQ(Verify(u"starter_pack"_s, u"starter"_s).status, 200);
    // Each row pairs a pack with a token and the refusal expected. "coins" paid for the 500 coins,
    // so it does not open cash_small; cash_for_coins is sold for coins, so verifying a store
    // payment finds no such pack; "starter-again" is a real payment, but that pack sells only
    // once.
    const struct {
        const char* code;
        QJsonValue token;
        const char* refusal;
    } cases[] = {
        {"cash_small", u"coins"_s, "iap_product_mismatch"},
        {"coins_500", u"never-paid"_s, "iap_purchase_not_found"},
        {"coins_500", QJsonValue(), "iap_purchase_not_found"},
        {"cash_for_coins", u"coins"_s, "shop_package_not_found"},
        {"starter_pack", u"starter-again"_s, "package_already_purchased"},
    };
    for (const auto& [code, token, refusal] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Verify(QString::fromLatin1(code), token).Code(), QLatin1String(refusal));
    }
    // The starter pack alone accounts for both balances: 1000 + 1000 coins, and cash from nothing
    // to ten thousand million. That sum does not fit in 32 bits, so balances need a 64-bit type
    // all the way through.
    EXPECT_EQ(wallet.coins, 2000);
    EXPECT_EQ(wallet.cash, 10'000'000'000);
    EXPECT_EQ(Package(u"starter_pack"_s)["purchased"], true);
    EXPECT_EQ(Package(u"starter_pack"_s)["owned"], true);
    // The 500 coins were paid for but no verification of them succeeded, and a payment alone does
    // not make a pack owned.
    EXPECT_EQ(Package(u"coins_500"_s)["owned"], false);
}

TEST_F(DevServerShopTest, FailuresOfTheStoreAndOfTheVerificationCreditNothing) {
    // Fails a single registration: the payment of "paid" further down goes through, as its
    // verification shows in the end. The registration that was answered with 503 left nothing
    // behind, so verifying "lost" finds no purchase.
    FailStoreRegistrations(server);
    EXPECT_EQ(Pay(u"kickvale.coins.500"_s, u"lost"_s).status, 503);
    EXPECT_EQ(Verify(u"coins_500"_s, u"lost"_s).Code(), u"iap_purchase_not_found"_s);

    Pay(u"kickvale.coins.500"_s, u"paid"_s);
    // Two verifications fail and the third succeeds with the same token. A failure must neither
    // credit the coins nor use the payment up, so the wallet goes from 1000 to 1500 only at the
    // last try.
    FailVerifications(server, 2);
    EXPECT_EQ(Verify(u"coins_500"_s, u"paid"_s).status, 503);
    EXPECT_EQ(Verify(u"coins_500"_s, u"paid"_s).status, 503);
    EXPECT_EQ(wallet.coins, 1000);
    EXPECT_EQ(Verify(u"coins_500"_s, u"paid"_s).status, 200);
    EXPECT_EQ(wallet.coins, 1500);
}

TEST_F(DevServerShopTest, ALimitedOfferIsSoldOnceInEachWindow) {
    const QJsonArray offers = Offers();
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers[0]["cost"]["iap_product_id"], u"kickvale.offer.weekend"_s);
    EXPECT_EQ(offers[1]["cost"]["iap_product_id"], u"kickvale.offer.night"_s);
    const QString now = client.Get(Shop + u"/limited-offers"_s)["server_time"].toString();
    for (const QJsonValue offer : offers) {
        // The times are compared as text, which orders them correctly only while the server writes
        // them all in one ISO form, with the same width and the same zone. The end is exclusive:
        // an offer that expires at this very moment would no longer be listed.
        EXPECT_LE(offer["starts_at"].toString(), now);
        EXPECT_GT(offer["expires_at"].toString(), now);
    }

    Pay(u"kickvale.offer.night"_s, u"night-1"_s);
    // A second payment for the same offer, kept for the next window. It is refused while the first
    // one holds the offer, and must still be good afterwards.
    Pay(u"kickvale.offer.night"_s, u"night-2"_s);
    EXPECT_EQ(Verify(u"night_offer"_s, u"night-1"_s).status, 200);
    ASSERT_EQ(Offers().size(), 1);
    EXPECT_EQ(Verify(u"night_offer"_s, u"night-2"_s).Code(), u"package_already_purchased"_s);

    // Read from the list fetched before the purchase, because an offer that has been bought is no
    // longer in the current one.
    const QDateTime expiry = QDateTime::fromString(offers[1]["expires_at"].toString(), Qt::ISODateWithMs);
    // Moves the clock exactly onto the expiry. The night offer has to be back at that very
    // instant, with no gap between one window and the next.
    server.AdvanceClock(std::chrono::milliseconds(server.Now().msecsTo(expiry)));
    // Signs in again after the jump, so that the calls below do not depend on a token issued
    // before it.
    client.SignIn();
    EXPECT_EQ(Offers().size(), 2);
    // The refusal in the first window did not spend "night-2", so the same token is credited in
    // this one.
    EXPECT_EQ(Verify(u"night_offer"_s, u"night-2"_s).status, 200);
}

TEST_F(DevServerShopTest, APackForCoinsChargesItsCostOrNothing) {
    // The avatar purchase path sells this pack as well. It costs 300 coins, which leaves 700 of
    // the 1000.
    const Answer bought = Buy(u"cash_for_coins"_s);
    EXPECT_EQ(Balances(bought["profile"]["wallet"]), (QJsonArray{700, qint64(2'000'000'000)}));
    EXPECT_TRUE(bought["shop"]["packages"].isArray());

    // One coin short of the price of 300. The refusal must leave both balances as they were, so
    // neither the charge nor the cash may be applied before the check.
    wallet.coins = 299;
    const Answer refused = Buy(u"cash_for_coins"_s);
    EXPECT_EQ(refused.status, 402);
    EXPECT_EQ(refused.Code(), u"insufficient_funds"_s);
    EXPECT_EQ(wallet.coins, 299);
    EXPECT_EQ(wallet.cash, 2'000'000'000);
    EXPECT_EQ(Buy(u"coins_500"_s).Code(), u"shop_package_not_found"_s) << "sold in the store only";
}

TEST_F(DevServerShopTest, OnlyAnOwnedAvatarIsEquipped) {
    // AVATAR_LION exists but is not owned, while AVATAR_NOBODY is not in the catalogue at all; the
    // two cases answer with different codes.
    EXPECT_EQ(Equip(u"AVATAR_LION"_s).Code(), u"avatar_not_owned"_s);
    EXPECT_EQ(Equip(u"AVATAR_NOBODY"_s).Code(), u"avatar_not_found"_s);
    EXPECT_EQ(Buy(u"avatar_wolf"_s).Code(), u"insufficient_funds"_s);

    ASSERT_EQ(Buy(u"avatar_falcon"_s).status, 200);
    // The falcon costs 150 coins. The second purchase below is refused and must not charge them
    // again.
    EXPECT_EQ(wallet.coins, 850);
    EXPECT_EQ(Buy(u"avatar_falcon"_s).Code(), u"avatar_already_owned"_s);
    EXPECT_EQ(wallet.coins, 850);
    const QJsonValue shop = client.Get(Shop + u"/avatars"_s).json;
    // Two are owned, the default avatar and the falcon. Buying does not equip, so the default one
    // is still worn.
    EXPECT_EQ(shop["owned_avatars"].toArray().size(), 2);
    EXPECT_EQ(shop["equipped_avatar"]["code"], u"DEFAULT_AVATAR"_s);

    // Accepts the code in lower case and answers with it in upper case, so a comparison with the
    // answer must use the upper-case form.
    const QJsonValue equipped = Equip(u"avatar_falcon"_s)["profile"]["player"]["equipped_avatar"];
    EXPECT_EQ(equipped["code"], u"AVATAR_FALCON"_s);
    EXPECT_EQ(client.Get(Profile)["player"]["equipped_avatar"], equipped);
    const QByteArray picture = client.Get(equipped["config"]["url"].toString()).body;
    // Decoding the body proves that the address leads to a real PNG; an error page would give a
    // null image.
    EXPECT_FALSE(QImage::fromData(picture, "PNG").isNull());
    EXPECT_EQ(Equip(u"DEFAULT_AVATAR"_s)["profile"]["player"]["equipped_avatar"]["code"], u"DEFAULT_AVATAR"_s);
}

TEST_F(DevServerShopTest, GiftCodesGiveOnceAndRefuseByTheirCatalogueCodes) {
    const Answer redeemed = Redeem(u"KICKVALE-WELCOME"_s);
    // The code gives 300 coins and three thousand million in cash on top of the fixture's 1000 and
    // 0.
    EXPECT_EQ(Balances(redeemed["wallet"]), (QJsonArray{1300, qint64(3'000'000'000)}));
    // The first row repeats the code redeemed above. The last one holds text that no code may
    // contain, and is told apart from a well-formed code that does not exist. It is not Latin-1,
    // which is why the loop reads the codes as UTF-8.
    const struct {
        const char* code;
        const char* refusal;
    } cases[] = {
        {"KICKVALE-WELCOME", "gift_code_already_redeemed"},
        {"OPENING-DAY", "gift_code_exhausted"},
        {"NOWRUZ-1403", "gift_code_expired"},
        {"NO-SUCH-CODE", "gift_code_not_found"},
        {"کد هدیه", "invalid_gift_code"},
    };
    for (const auto& [code, refusal] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Redeem(QString::fromUtf8(code)).Code(), QLatin1String(refusal));
    }
    EXPECT_EQ(wallet.coins, 1300);
}

TEST_F(DevServerShopTest, FreeRewardsWaitTheirOwnCooldown) {
    const struct {
        const char* path;
        const char* take;
        const char* ready;
        const char* notReady;
        std::chrono::seconds cooldown;
    } rewards[] = {
        {"/daily-reward", "/claim", "can_claim", "daily_reward_not_ready", 30s},
        {"/lucky-wheel", "/spin", "can_spin", "lucky_wheel_not_ready", 45s},
    };
    for (const auto& [path, take, ready, notReady, cooldown] : rewards) {
        SCOPED_TRACE(path);
        const QString status = u"/api/v1/football-domain"_s + QLatin1String(path);
        // On the second pass this also shows that the waits are separate: the daily reward was
        // taken a moment ago, and the wheel is ready nonetheless.
        EXPECT_EQ(client.Get(status)[ready], true);
        // A copy, because wallet is a reference and changes with the claim.
        const Wallet before = wallet;
        const Answer taken = client.Post(status + QLatin1String(take));
        ASSERT_EQ(taken.status, 200) << taken.body.toStdString();
        // The two balances are added up because the reward may be paid in either currency.
        EXPECT_GT(wallet.coins + wallet.cash, before.coins + before.cash);
        EXPECT_EQ(Balances(taken["wallet"]), (QJsonArray{wallet.coins, wallet.cash}));
        // The clock is frozen, so the server counts from the same instant as this line and the
        // times can be compared for equality.
        const QJsonValue next = WireTime(server.Now().addSecs(cooldown.count()));
        EXPECT_EQ(taken["next_available_at"], next);

        // Stops one second short: 29 of the 30 seconds for the daily reward, 44 of 45 for the
        // wheel. The take is refused there and accepted after one more second, which pins the
        // exact end of the wait.
        server.AdvanceClock(cooldown - 1s);
        const Answer waiting = client.Get(status);
        EXPECT_EQ(waiting[ready], false);
        EXPECT_EQ(waiting["next_available_at"], next);
        EXPECT_EQ(client.Post(status + QLatin1String(take)).Code(), QLatin1String(notReady));
        server.AdvanceClock(1s);
        EXPECT_EQ(client.Post(status + QLatin1String(take)).status, 200);
    }
}

TEST_F(DevServerShopTest, ASpinCreditsTheSlotItNames) {
    const QString wheel = u"/api/v1/football-domain/lucky-wheel"_s;
    const QJsonArray prizes = client.Get(wheel)["slots"].toArray();
    ASSERT_EQ(prizes.size(), 8);
    QSet<int> won;
    for (int spin = 0; spin < 12; ++spin) {
        const Wallet before = wallet;
        const Answer answer = client.Post(wheel + u"/spin"_s);
        // The index in the answer points into the list of slots read before the first spin, so the
        // server must keep their order between requests.
        const QJsonValue slot = prizes[answer["slot_index"].toInt()];
        EXPECT_EQ(answer["reward"]["currency_code"], slot["currency_code"]);
        EXPECT_EQ(answer["reward"]["amount"], slot["amount"]);
        // The gain is measured in the currency that the slot names, since a spin may pay coins or
        // cash.
        const qint64 gain =
            slot["currency_code"] == u"COIN"_s ? wallet.coins - before.coins : wallet.cash - before.cash;
        EXPECT_EQ(gain, slot["amount"].toInteger());
        won.insert(answer["slot_index"].toInt());
        // The wheel's whole cooldown, without which the next spin would be refused.
        server.AdvanceClock(45s);
    }
    EXPECT_GT(won.size(), 1) << "the wheel stops on more than one slot";
}

TEST_F(DevServerShopTest, TheGameConfigurationTellsHowToServeVideos) {
    const QJsonArray configs = client.Get(u"/api/v1/game-configs/public"_s).json.toArray();
    // Found by its key, so other entries may be added to the configuration or reordered freely.
    const auto entry =
        std::ranges::find_if(configs, [](const QJsonValue& config) { return config["key"] == u"ad_policy"_s; });
    // Has to be an assertion that stops the test, because the next line dereferences the iterator.
    ASSERT_NE(entry, configs.end());
    const QJsonValue policy = (*entry)[u"value"];
    EXPECT_EQ(policy["schema_version"], 1);
    EXPECT_EQ(policy["mode"], u"priority"_s);
    // Compares the complete list of paths, with [] standing for the elements of an array. A member
    // added to the policy fails here just as a missing one does.
    EXPECT_EQ(MemberNames(policy),
              (QStringList{u".enabled"_s, u".fallback"_s, u".fallback.on_load_failure"_s,
                           u".fallback.on_load_timeout"_s, u".fallback.on_not_ready"_s, u".fallback.on_show_failure"_s,
                           u".load_timeout_seconds"_s, u".mode"_s, u".providers"_s, u".providers[].enabled"_s,
                           u".providers[].name"_s, u".providers[].weight"_s, u".schema_version"_s}));
}

TEST(DevServerShopStateTest, ARestartCreditsNoPaymentAgain) {
    // Declared before the servers so that it is destroyed after them; the folder and the state
    // file in it go away with it.
    const QTemporaryDir folder;
    const Options options{.stateFile = folder.filePath(u"state.json"_s)};
    const QJsonObject payment{
        {"product_id", "kickvale.coins.500"}, {"purchase_token", "kept"}, {"order_id", "order-kept"},
        {"package_name", "kickvale.game"},    {"purchase_time", 0},       {"developer_payload", "coins_500"}};
    const QString verify = Shop + u"/packages/coins_500/iap/verify"_s;
    QJsonValue balances;
    {
        // Lives only to the end of the block, so the first server is gone before the second one
        // opens the same state file.
        DevServer server(options);
        ApiClient client(server.Url());
        client.SignIn();
        ASSERT_EQ(client.Post(u"/vendor/store/purchases"_s, payment).status, 200);
        balances = Balances(client.Post(verify, {{"purchase_token", "kept"}})["profile"]["wallet"]);
        ASSERT_EQ(balances[0], 1000) << "the 500 coins of every new coach, and the pack's";
    }
    DevServer server(options);
    ApiClient client(server.Url());
    client.SignIn();
    // The same token after the restart gives the balance of 1000 again and not 1500, so the record
    // of credited payments has to be kept in the file along with the wallet.
    EXPECT_EQ(Balances(client.Post(verify, {{"purchase_token", "kept"}})["profile"]["wallet"]), balances);
}

} // namespace
