/*
 * Tests the store's billing plugin against a scripted server and a real window. A purchase opens a
 * payment sheet, paying sends the payment to the store's server, and the purchase is reported and
 * kept once that server confirms it. Purchases live in a file in the data folder until they are
 * consumed, so `Restart` can show what survives. The fixture writes the plugin's signals into
 * `heard` as short lines and keeps the received records beside it. Most answers come during the
 * call itself, but a payment waits until the test answers the request.
 */
#include "platform/billing/BillingPlugin.h"

#include "platform/storage/DataFolder.h"
#include "support/PlatformTest.h"
#include "support/ScriptedHttpClient.h"
#include "support/StoreServer.h"
#include "support/WindowDriver.h"

#include <QFile>
#include <QQuickWindow>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Coins = u"kickvale.coins.500"_s;
const QString Cash = u"kickvale.cash.small"_s;

class BillingPluginTest : public PlatformTest, public WindowDriver {
protected:
    BillingPluginTest() {
        window.resize(384, 680);
        window.show();
        Restart();
        // Fixes the time that purchases carry: noon UTC on this day is 1772366400000 milliseconds
        // since 1970, the value that the payment test expects.
        clock.SetWallClock(*Instant::Parse(u"2026-03-01T12:00:00Z"_s));
    }

    QQuickWindow& Window() const override { return const_cast<QQuickWindow&>(window); }
    void Pass(TimeSpan span) override { clock.Advance(span); }

    /// As the app is started again: the store has only what it kept.
    void Restart() {
        // The old plugin goes first, with its connections, so that the new one can know its
        // predecessor's purchases just from the file.
        store.reset();
        BillingPlugin& plugin = store.emplace(u"http://store"_s, u"com.example.app"_s);
        // These helpers build the slots. The inner lambda copies `what`, since the helper's
        // parameter is gone by the time a signal arrives.
        const auto hear = [this](const QString& what) { return [this, what] { heard.append(what); }; };
        const auto hearText = [this](const QString& what) {
            return [this, what](const QString& text) { heard.append(what + u": "_s + text); };
        };
        const auto hearPurchase = [this](const QString& what) {
            return [this, what](const BillingPurchase& purchase) {
                heard.append(what + u": "_s + purchase.productId);
                // A purchase or a consumption adds its record to the end, whereas the answer to a
                // query replaces the whole list.
                purchases.append(purchase);
            };
        };
        QObject::connect(&plugin, &BillingPlugin::billingSupported, hear(u"supported"_s));
        QObject::connect(&plugin, &BillingPlugin::billingNotSupported, hearText(u"not supported"_s));
        QObject::connect(&plugin, &BillingPlugin::productDetailsReceived,
                         [this](const QList<BillingProductDetail>& received) {
                             heard.append(u"details: "_s + Ids(received));
                             details = received;
                         });
        QObject::connect(&plugin, &BillingPlugin::productDetailsFailed, hearText(u"details failed"_s));
        QObject::connect(&plugin, &BillingPlugin::purchasesReceived, [this](const QList<BillingPurchase>& received) {
            heard.append(u"purchases: "_s + Ids(received));
            purchases = received;
        });
        QObject::connect(&plugin, &BillingPlugin::purchasesQueryFailed, hearText(u"purchases failed"_s));
        QObject::connect(&plugin, &BillingPlugin::purchaseSucceeded, hearPurchase(u"bought"_s));
        QObject::connect(&plugin, &BillingPlugin::purchaseFailed, hearText(u"purchase failed"_s));
        QObject::connect(&plugin, &BillingPlugin::consumeSucceeded, hearPurchase(u"consumed"_s));
        QObject::connect(&plugin, &BillingPlugin::consumeFailed, hearText(u"consume failed"_s));
        // Initialised after the connections are made, because the answer comes during the call.
        // The "supported" line is then dropped, so that tests start with an empty `heard`.
        plugin.Initialize(u"key"_s);
        heard.clear();
    }

    // Fits product details and purchases alike, as both have a `productId`. An empty list gives an
    // empty string.
    template <class Records>
    static QString Ids(const Records& records) {
        QStringList ids;
        for (const auto& record : records) {
            ids.append(record.productId);
        }
        return ids.join(u", "_s);
    }

    /// Pays at once, and the store's server takes it.
    void Buy(const QString& productId, const QString& payload = u"pack"_s) {
        // Paying at once skips the sheet, but the server still has to take the payment. The normal
        // answer is put back afterwards, so that a later purchase opens the sheet again.
        store->SetAnswer(BillingRequest::Purchase, BillingAnswer::PayAtOnce);
        store->Purchase(productId, payload);
        TakeStorePayment(http);
        store->SetAnswer(BillingRequest::Purchase, BillingAnswer::Normal);
        heard.clear();
    }

    QList<BillingPurchase> Held() {
        // The query is answered before it returns, with `purchases` already replaced. The line it
        // added to `heard` is taken away again, so that a test can look at the holdings without
        // disturbing what it expects to hear.
        store->QueryPurchases();
        heard.removeLast();
        return purchases;
    }

    ScriptedHttpClient http;
    QQuickWindow window;
    // Optional, so that a restart can destroy the plugin and build another in its place.
    std::optional<BillingPlugin> store;
    // What the signals said, in order, each as its kind and then an id or a text, such as "bought:
    // kickvale.coins.500".
    QStringList heard;
    QList<BillingProductDetail> details;
    QList<BillingPurchase> purchases;
};

TEST_F(BillingPluginTest, AnswersDuringTheRequestAndNothingBeforeBillingIsSetUp) {
    // The fixture's store is already set up, so this test needs a plugin that has not been
    // initialised.
    store.reset();
    BillingPlugin fresh(u"http://store"_s, u"com.example.app"_s);
    QStringList failures;
    const auto note = [&failures](const QString& text) { failures.append(text); };
    QObject::connect(&fresh, &BillingPlugin::productDetailsFailed, note);
    QObject::connect(&fresh, &BillingPlugin::purchasesQueryFailed, note);
    QObject::connect(&fresh, &BillingPlugin::purchaseFailed, note);
    QObject::connect(&fresh, &BillingPlugin::consumeFailed, note);
    QObject::connect(&fresh, &BillingPlugin::billingNotSupported, note);
    // Each of these requests fails during its call, so the failures stand in the order of the
    // calls. A key made of blanks counts as missing.
    fresh.QueryProductDetails({Coins});
    fresh.QueryPurchases();
    fresh.Purchase(Coins, u"pack"_s);
    fresh.Consume(Coins);
    fresh.Initialize(u"  "_s);
    EXPECT_THAT(failures,
                ElementsAre(u"Billing is not set up."_s, u"Billing is not set up."_s, u"Billing is not set up."_s,
                            u"Billing is not set up."_s, u"The app's public key is missing."_s));
    EXPECT_FALSE(fresh.IsSheetOpen());
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(BillingPluginTest, DescribesTheProductsOfItsCatalogueInTheOrderAskedFor) {
    // The answer follows the order of the request. An id that is not in the catalogue is left out
    // without failing the rest.
    store->QueryProductDetails({u"kickvale.starter"_s, u"unknown"_s, Coins});
    EXPECT_THAT(heard, ElementsAre(u"details: kickvale.starter, kickvale.coins.500"_s));
    ASSERT_EQ(details.size(), 2);
    EXPECT_EQ(details[1].title, u"۵۰۰ سکه"_s);
    EXPECT_EQ(details[1].price, u"۴۹۰٬۰۰۰ ریال"_s);
    EXPECT_EQ(details[1].type, u"inapp"_s);
}

TEST_F(BillingPluginTest, ThePaymentOnTheSheetIsTakenByTheStoresServerBeforeItIsReported) {
    store->Purchase(Coins, u"coins_500"_s);
    EXPECT_TRUE(store->IsSheetOpen());
    EXPECT_EQ(Find(u"storeTitle"_s)->property("text"), u"۵۰۰ سکه"_s);
    EXPECT_EQ(Find(u"storePrice"_s)->property("text"), u"۴۹۰٬۰۰۰ ریال"_s);
    Screenshot(u"StoreSheet"_s);

    Tap(u"storePay"_s);
    // The tap has already sent the payment. Paying again while it is on its way must not send a
    // second one.
    store->Pay();
    ASSERT_EQ(http.requests.size(), 1);
    EXPECT_EQ(http.requests[0].method, u"POST"_s);
    EXPECT_EQ(http.requests[0].url, u"http://store/vendor/store/purchases"_s);
    // Nothing is reported while the server's answer is outstanding; the sheet stays open with its
    // pay button disabled.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Find(u"storePay"_s)->isEnabled());

    TakeStorePayment(http, 201);
    EXPECT_THAT(heard, ElementsAre(u"bought: kickvale.coins.500"_s));
    EXPECT_FALSE(store->IsSheetOpen());
    const BillingPurchase& bought = purchases.at(0);
    // The token and the order id are made up for each purchase, so they are taken from the
    // reported record. The rest of the body is fixed, down to the order of its fields.
    EXPECT_EQ(
        QString::fromUtf8(http.requests[0].body),
        uR"({"product_id":"kickvale.coins.500","purchase_token":"%1","order_id":"%2",)"
        uR"("package_name":"com.example.app","purchase_time":1772366400000,"developer_payload":"coins_500"})"_s.arg(
            bought.purchaseToken, bought.orderId));
    EXPECT_EQ(bought.purchaseTime, 1772366400000);
    EXPECT_EQ(bought.purchaseState, 0);
    EXPECT_EQ(bought.purchaseToken.size(), 32);
    // The signature covers `originalJson` as text, so that string has to be kept exactly as it was
    // received.
    EXPECT_TRUE(BillingPlugin::IsSigned(bought.originalJson, bought.signature));
    EXPECT_TRUE(bought.originalJson.contains(uR"("purchaseToken":")"_s + bought.purchaseToken));
}

TEST_F(BillingPluginTest, NeitherACancelNorARefusedPaymentLeavesAPurchase) {
    const struct {
        const char* name;
        QString button;
        // Empty when the ending sends no request, as with a cancel on the sheet.
        std::optional<HttpReply> reply;
        QString failure;
    } endings[] = {
        {"cancelled on the sheet", u"storeCancel"_s, std::nullopt, u"Purchase canceled by user."_s},
        {"refused by the server", u"storePay"_s, HttpReply{.status = 500, .error = u"failed"_s},
         u"Payment failed (status 500)."_s},
        // The network's text must not pass for the player's cancellation.
        {"lost on the way", u"storePay"_s, HttpReply{.error = u"Operation canceled"_s},
         u"Payment failed (status 0)."_s},
        // Only the store's server's word for this very payment counts, whatever else answers with a success.
        {"answered by a portal", u"storePay"_s, HttpReply{.status = 200, .body = "<html>Sign in</html>"},
         u"Payment failed (status 200)."_s},
        {"answered with nothing", u"storePay"_s, HttpReply{.status = 200, .body = "null"},
         u"Payment failed (status 200)."_s},
        {"taken as another payment", u"storePay"_s,
         HttpReply{.status = 201, .body = R"({"product_id":"kickvale.coins.500","order_id":"ORD-OTHER"})"},
         u"Payment failed (status 201)."_s},
    };
    for (const auto& [name, button, reply, failure] : endings) {
        SCOPED_TRACE(name);
        heard.clear();
        store->Purchase(Coins, u"pack"_s);
        Tap(button);
        if (reply) {
            http.Answer(*reply);
        }
        // The message carries the HTTP status, which is 0 when no answer arrived. A success status
        // alone is not enough: 200 or 201 with the wrong body fails too.
        EXPECT_THAT(heard, ElementsAre(u"purchase failed: "_s + failure));
        EXPECT_FALSE(store->IsSheetOpen());
        EXPECT_THAT(Held(), IsEmpty());
    }
    // Six endings, of which the cancel sends nothing, leave five requests.
    EXPECT_EQ(http.requests.size(), std::size(endings) - 1);
}

TEST_F(BillingPluginTest, KeepsWhatIsPaidAndNotConsumedAcrossRestarts) {
    Buy(Coins, u"coins_500"_s);
    Buy(Cash);
    const QList<BillingPurchase> before = Held();
    // Changed before the restart, to show that a purchase's state is written to the file along
    // with the purchase.
    store->SetPurchaseState(Cash, 1);
    Restart();

    const QList<BillingPurchase> after = Held();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].purchaseToken, before[0].purchaseToken);
    EXPECT_EQ(after[0].originalJson, before[0].originalJson);
    EXPECT_EQ(after[0].developerPayload, u"coins_500"_s);
    EXPECT_EQ(after[1].purchaseState, 1);
    // The file can be read and written by its owner alone. Qt reports the same rights twice, for
    // the owner and for the current user.
    EXPECT_EQ(QFile::permissions(DataFolder::FilePath(u"store-billing.json"_s)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    store->Consume(Coins);
    // The first call has removed the purchase, so the second finds nothing to consume.
    store->Consume(Coins);
    EXPECT_THAT(heard, ElementsAre(u"consumed: kickvale.coins.500"_s, u"consume failed: Item not owned: "_s + Coins));
    EXPECT_EQ(purchases.at(0).purchaseToken, before[0].purchaseToken);
    // A second restart shows that the consumption reached the file as well; otherwise the coins
    // would come back.
    Restart();
    EXPECT_EQ(Ids(Held()), Cash);
}

TEST_F(BillingPluginTest, SellsAProductAgainOnlyOnceItIsConsumed) {
    Buy(Coins);
    // Five calls follow but four lines are heard. This one fails as the coins are still held, and
    // the next as the product is unknown. After the consumption the coins can be bought again,
    // which opens the sheet silently, and the open sheet then blocks the purchase of `Cash`.
    store->Purchase(Coins, u"pack"_s);
    store->Purchase(u"unknown"_s, u"pack"_s);
    store->Consume(Coins);
    store->Purchase(Coins, u"pack"_s);
    store->Purchase(Cash, u"pack"_s);
    EXPECT_THAT(heard,
                ElementsAre(u"purchase failed: Item already owned."_s, u"purchase failed: Item unavailable: unknown"_s,
                            u"consumed: kickvale.coins.500"_s, u"purchase failed: Another purchase is in progress."_s));
    EXPECT_TRUE(store->IsSheetOpen());
}

TEST_F(BillingPluginTest, ASignatureFitsOnlyThePurchaseDataThatItWasMadeFor) {
    Buy(Coins);
    Buy(Cash);
    const QList<BillingPurchase> held = Held();
    QString forged = held[0].originalJson;
    // Swaps the product for a bigger one and keeps the signature, which then no longer fits the
    // text.
    forged.replace(Coins, u"kickvale.coins.3000"_s);
    EXPECT_FALSE(BillingPlugin::IsSigned(forged, held[0].signature));
    EXPECT_FALSE(BillingPlugin::IsSigned(held[0].originalJson, held[1].signature));
    // Text that can't be decoded gives a plain false as well.
    EXPECT_FALSE(BillingPlugin::IsSigned(held[0].originalJson, u"not base64"_s));
}

TEST_F(BillingPluginTest, AnswersAsTheControlsSay) {
    // Each row sets one kind of answer for one kind of request. Rows that leave out the last
    // members expect to hear nothing and to send no payment, as the hanging ones do. The second
    // row shows that an empty failure text is passed on as it is.
    const struct {
        BillingRequest request;
        BillingAnswer answer;
        QString failure;
        std::function<void(BillingPlugin&)> ask;
        QStringList heard;
        int payments;
    } cases[] = {
        {BillingRequest::Initialize,
         BillingAnswer::Fail,
         u"The store is not ready."_s,
         [](BillingPlugin& plugin) { plugin.Initialize(u"key"_s); },
         {u"not supported: The store is not ready."_s}},
        {BillingRequest::Initialize,
         BillingAnswer::Fail,
         {},
         [](BillingPlugin& plugin) { plugin.Initialize(u"key"_s); },
         {u"not supported: "_s}},
        {BillingRequest::ProductDetails,
         BillingAnswer::Fail,
         u"offline"_s,
         [](BillingPlugin& plugin) { plugin.QueryProductDetails({Coins}); },
         {u"details failed: offline"_s}},
        {BillingRequest::Purchases,
         BillingAnswer::Fail,
         u"offline"_s,
         [](BillingPlugin& plugin) { plugin.QueryPurchases(); },
         {u"purchases failed: offline"_s}},
        {BillingRequest::Consume,
         BillingAnswer::Fail,
         u"offline"_s,
         [](BillingPlugin& plugin) { plugin.Consume(Cash); },
         {u"consume failed: offline"_s}},
        {BillingRequest::Purchase,
         BillingAnswer::Fail,
         u"Payment declined"_s,
         [](BillingPlugin& plugin) { plugin.Purchase(Coins, u"pack"_s); },
         {u"purchase failed: Payment declined"_s}},
        {BillingRequest::Purchase,
         BillingAnswer::Cancel,
         {},
         [](BillingPlugin& plugin) { plugin.Purchase(Coins, u"pack"_s); },
         {u"purchase failed: Purchase canceled by user."_s}},
        {BillingRequest::Purchase,
         BillingAnswer::PayAtOnce,
         {},
         [](BillingPlugin& plugin) { plugin.Purchase(Coins, u"pack"_s); },
         {u"bought: kickvale.coins.500"_s},
         1},
        {BillingRequest::Initialize,
         BillingAnswer::Hang,
         {},
         [](BillingPlugin& plugin) { plugin.Initialize(u"key"_s); }},
        {BillingRequest::Purchases, BillingAnswer::Hang, {}, [](BillingPlugin& plugin) { plugin.QueryPurchases(); }},
        {BillingRequest::Purchase,
         BillingAnswer::Hang,
         {},
         [](BillingPlugin& plugin) { plugin.Purchase(Coins, u"pack"_s); }},
        {BillingRequest::Consume, BillingAnswer::Hang, {}, [](BillingPlugin& plugin) { plugin.Consume(Cash); }},
    };
    for (int index = 0; const auto& [request, answer, failure, ask, expected, payments] : cases) {
        SCOPED_TRACE("case " + std::to_string(index++));
        // Without this, `Cash` would still be held from the case before, and buying it again would
        // be refused.
        QFile::remove(DataFolder::FilePath(u"store-billing.json"_s));
        Restart();
        // Gives the rows that consume something to work on. Its payment is then cleared from the
        // requests, so that just those of the row are counted.
        Buy(Cash);
        http.requests.clear();
        // Taken after the set-up, which makes requests of its own: `Restart` initialises and `Buy`
        // purchases. The row itself must add exactly one.
        const int before = store->Requests(request);
        store->SetAnswer(request, answer, failure);
        ask(*store);
        // Even a purchase paid at once is reported only after the server has taken it.
        if (payments > 0) {
            TakeStorePayment(http);
        }
        EXPECT_EQ(heard, expected);
        // For a request that hangs, this count is the sign that it arrived, since nothing is heard
        // of it.
        EXPECT_EQ(store->Requests(request), before + 1);
        EXPECT_EQ(http.requests.size(), payments);
        EXPECT_FALSE(store->IsSheetOpen());
    }
}

TEST_F(BillingPluginTest, WithoutAWindowThereIsNoSheetToPayOn) {
    // The sheet needs a visible window. Without one the purchase fails at once, and the later
    // `Pay` has no sheet to act on and sends nothing.
    window.hide();
    store->Purchase(Coins, u"pack"_s);
    EXPECT_THAT(heard, ElementsAre(u"purchase failed: The store can't show its payment sheet."_s));
    store->Pay();
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(BillingPluginTest, AnUnreadableFileOfPurchasesIsStartedAfresh) {
    // The fixture's store is already running and has read its file, so the broken text takes
    // effect with the restart.
    ASSERT_TRUE(DataFolder::WriteFile(u"store-billing.json"_s, "{\"purchases\": [tor"));
    Restart();
    EXPECT_TRUE(log.Contains(u"[Store] Can't read the held purchases"_s));
    // The failed read must not leave the store unusable: a new purchase goes through and is the
    // only one held.
    Buy(Coins);
    EXPECT_EQ(Ids(Held()), Coins);
}

} // namespace
