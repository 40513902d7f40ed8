/*
 * Runs the Myket provider against a billing plugin whose answer to each kind of request can be
 * set: normal, failed, paid at once or never given. An operation sends its request, listens to the
 * store while it waits, and ends with a result, an error text or a cancellation, whether from the
 * player or from the caller. Time passes only when a test advances the clock, so the bounds can be
 * checked to the second. The provider has to be initialized before its other operations reach the
 * store, and the teardown checks that no operation leaves a listener behind.
 */
#include "shop/purchases/MyketIapProvider.h"

#include "platform/billing/BillingPlugin.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"
#include "support/ScriptedHttpClient.h"
#include "support/StoreServer.h"
#include "support/WindowDriver.h"

#include <QQuickWindow>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Coins = u"kickvale.coins.500"_s;
const QString Cash = u"kickvale.cash.small"_s;
const QString Starter = u"kickvale.starter"_s;

// The teardown goes through this list, so a kind left out of it would not be checked for leftover
// listeners.
constexpr std::array Kinds{BillingRequest::Initialize, BillingRequest::ProductDetails, BillingRequest::Purchases,
                           BillingRequest::Purchase, BillingRequest::Consume};

// Drops the result, so that operations with different result types fit one table of functions
// returning Outcome<Done>. A failure or a cancellation still comes through the co_await.
template <class T>
Task<> Ignore(Task<T> task) {
    co_await task;
}

/// How the operation ended, so far.
template <class T>
QString Ending(const Outcome<T>& outcome) {
    // Get is called only once the operation has ended, so asking early gives "pending" and doesn't
    // disturb it. An exception of any type other than the two caught below goes on to the test.
    if (!outcome.IsReady()) {
        return u"pending"_s;
    }
    try {
        outcome.Get();
        return u"done"_s;
    } catch (const OperationCanceled&) {
        return u"cancelled"_s;
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
}

QStringList Ids(const QList<IapPurchaseReceipt>& receipts) {
    QStringList ids;
    for (const IapPurchaseReceipt& receipt : receipts) {
        ids.append(receipt.productId);
    }
    return ids;
}

class MyketIapProviderTest : public PlatformTest, public WindowDriver {
protected:
    MyketIapProviderTest() {
        window.resize(384, 680);
        window.show();
    }

    void TearDown() override {
        // Ends the operations that a test left waiting, each of which still listens to the store.
        // Without this step the counts below would blame a test for merely stopping early.
        application.CancelFlows();
        for (const BillingRequest kind : Kinds) {
            EXPECT_EQ(store.Listeners(kind), 0) << "kind " << static_cast<int>(kind);
        }
        PlatformTest::TearDown();
    }

    // The base declares this method const but hands out a window that can be changed. The cast is
    // valid because the member itself is not const.
    QQuickWindow& Window() const override { return const_cast<QQuickWindow&>(window); }
    void Pass(TimeSpan span) override { clock.Advance(span); }

    // Many tests drop the returned outcome and go straight on. That works because the store's
    // normal answer comes at once, so the provider is ready when this returns.
    Outcome<Done> Initialize(MyketIapProvider& target) { return Outcome<Done>(Ran(target.InitializeAsync({}))); }

    /// A purchase that the store holds, bought by the store's own means.
    void Hold(const QString& productId, const QString& payload = u"pack"_s) {
        // Buys from the store directly, so the purchase exists without the provider having waited
        // for it. Afterwards the answer for purchases is Normal, whatever it was before, so a test
        // that needs another one must set it after this call.
        store.SetAnswer(BillingRequest::Purchase, BillingAnswer::PayAtOnce);
        store.Purchase(productId, payload);
        TakeStorePayment(http);
        store.SetAnswer(BillingRequest::Purchase, BillingAnswer::Normal);
    }

    /// The only receipt that the store holds for that product.
    IapPurchaseReceipt Receipt(const QString& productId) {
        // Asks through the provider, so it needs an initialized one and a store that answers
        // queries.
        const Outcome<QList<IapPurchaseReceipt>> held(provider.GetUnverifiedPurchasesAsync({}));
        for (const IapPurchaseReceipt& receipt : held.Get()) {
            if (receipt.productId == productId) {
                return receipt;
            }
        }
        // FAIL would return without a value, which this return type forbids. The failure is
        // recorded and an empty receipt goes back, so the caller's later checks may fail as well.
        ADD_FAILURE() << "The store holds no " << productId.toStdString();
        return {};
    }

    ScriptedHttpClient http;
    QQuickWindow window;
    BillingPlugin store{u"http://store"_s, u"com.example.app"_s};
    // Initializing and both queries are bounded by seven seconds, buying and consuming by thirty,
    // as the timeout test below spells out.
    MyketIapProvider provider{u"key"_s, 7, 30};
};

TEST_F(MyketIapProviderTest, WithoutAPublicKeyNothingIsSentToTheStore) {
    // A null key, an empty one and one of blanks alone all count as missing.
    for (const QString& key : {QString(), u""_s, u" \t\n"_s}) {
        MyketIapProvider keyless(key, 7, 30);
        EXPECT_EQ(Ending(Initialize(keyless)), u"Myket public key is not configured."_s);
    }
    EXPECT_EQ(store.Requests(BillingRequest::Initialize), 0);
}

TEST_F(MyketIapProviderTest, OnlyASuccessfulInitializationLetsTheOtherOperationsThrough) {
    const struct {
        BillingAnswer answer;
        QString failure;
        TimeSpan wait;
        QString ending;
    } failures[] = {
        {BillingAnswer::Fail, u"The store is not ready."_s, 0s, u"The store is not ready."_s},
        {BillingAnswer::Fail, {}, 0s, u"Myket billing is not supported."_s},
        {BillingAnswer::Hang, {}, 7s, u"Myket billing operation timed out."_s},
    };
    // A failure with a text keeps it, one without gets the provider's own words, and silence ends
    // after seven seconds. All three use the same provider, so none of them may leave it ready.
    for (const auto& [answer, failure, wait, ending] : failures) {
        store.SetAnswer(BillingRequest::Initialize, answer, failure);
        const Outcome<Done> initialized = Initialize(provider);
        clock.Advance(wait);
        EXPECT_EQ(Ending(initialized), ending);
    }
    const QString notReady = u"Myket provider is not initialized."_s;
    EXPECT_EQ(Ending(Outcome(provider.GetProductsAsync({Coins}, {}))), notReady);
    EXPECT_EQ(Ending(Outcome(provider.PurchaseAsync(Coins, u"pack"_s, {}))), notReady);
    EXPECT_EQ(Ending(Outcome(provider.GetUnverifiedPurchasesAsync({}))), notReady);
    EXPECT_EQ(Ending(Outcome(Ran(provider.ConsumeAsync({.productId = Coins}, {})))), notReady);
    // The refusals come from the provider itself: none of the four calls may reach the store.
    EXPECT_EQ(store.Requests(BillingRequest::ProductDetails) + store.Requests(BillingRequest::Purchase) +
                  store.Requests(BillingRequest::Purchases) + store.Requests(BillingRequest::Consume),
              0);

    // Each initialisation asks the store again.
    store.SetAnswer(BillingRequest::Initialize, BillingAnswer::Normal);
    EXPECT_EQ(Ending(Initialize(provider)), u"done"_s);
    EXPECT_EQ(Ending(Initialize(provider)), u"done"_s);
    // Three failed attempts and two good ones make five; being ready already doesn't spare the
    // store the question.
    EXPECT_EQ(store.Requests(BillingRequest::Initialize), 5);
    EXPECT_EQ(Ending(Outcome(provider.GetProductsAsync({Coins}, {}))), u"done"_s);
}

TEST_F(MyketIapProviderTest, ProductsAreTheStoresInItsOrderAndItsFailureIsAnError) {
    Initialize(provider);
    // The store doesn't know the middle id. It is left out of the answer without an error, so a
    // caller can't match products to its ids by position.
    const QList<IapProductInfo> products = Outcome(provider.GetProductsAsync({Starter, u"unknown"_s, Coins}, {})).Get();
    ASSERT_EQ(products.size(), 2);
    const IapProductInfo& coins = products[1];
    EXPECT_EQ(products[0].productId, Starter);
    EXPECT_EQ(coins.productId, Coins);
    EXPECT_EQ(coins.title, u"۵۰۰ سکه"_s);
    EXPECT_EQ(coins.description, u"سکه برای بازی"_s);
    EXPECT_EQ(coins.price, u"۴۹۰٬۰۰۰ ریال"_s);
    EXPECT_EQ(coins.type, u"inapp"_s);

    // The store's own text wins; the provider's sentence stands in only when there is none.
    for (const auto& [failure, ending] :
         {std::pair(u"offline"_s, u"offline"_s), std::pair(QString(), u"Failed to query Myket products."_s)}) {
        store.SetAnswer(BillingRequest::ProductDetails, BillingAnswer::Fail, failure);
        EXPECT_EQ(Ending(Outcome(provider.GetProductsAsync({Coins}, {}))), ending);
    }
}

TEST_F(MyketIapProviderTest, AFailureTextThatNamesACancelOrTheUserIsACancellation) {
    Initialize(provider);
    // The match ignores case and takes any part of the text: "superuser required" contains "user"
    // and so counts as a cancellation, while "Payment declined" contains neither word and reaches
    // the caller unchanged.
    const std::pair<QString, QString> cases[] = {
        {u"Purchase canceled by user."_s, u"cancelled"_s}, {u"CANCELLED"_s, u"cancelled"_s},
        {u"The UsEr closed the sheet"_s, u"cancelled"_s},  {u"superuser required"_s, u"cancelled"_s},
        {u"Payment declined"_s, u"Payment declined"_s},    {u"Item already owned."_s, u"Item already owned."_s},
        {QString(), u"Myket purchase failed."_s},
    };
    for (const auto& [failure, ending] : cases) {
        store.SetAnswer(BillingRequest::Purchase, BillingAnswer::Fail, failure);
        EXPECT_EQ(Ending(Outcome(provider.PurchaseAsync(Coins, u"pack"_s, {}))), ending) << failure.toStdString();
    }
    // The same ending is then reached from the store's sheet, where the player presses its cancel
    // button.
    store.SetAnswer(BillingRequest::Purchase, BillingAnswer::Normal);
    const Outcome<IapPurchaseReceipt> cancelled(provider.PurchaseAsync(Coins, u"pack"_s, {}));
    Tap(u"storeCancel"_s);
    EXPECT_EQ(Ending(cancelled), u"cancelled"_s);
}

TEST_F(MyketIapProviderTest, APurchaseEndsOnlyWithTheReceiptOfItsOwnProduct) {
    Initialize(provider);
    const Outcome<IapPurchaseReceipt> bought(provider.PurchaseAsync(Coins, QString(), {}));
    ASSERT_TRUE(store.IsSheetOpen());

    // As the store reports an earlier purchase, whose wait has ended, paid at last.
    emit store.purchaseSucceeded({.productId = Cash, .purchaseToken = u"earlier"_s});
    // A success for another product must not end this wait, or the caller would get the receipt
    // for Cash after asking for Coins.
    EXPECT_EQ(Ending(bought), u"pending"_s);

    Tap(u"storePay"_s);
    TakeStorePayment(http);
    ASSERT_EQ(Ending(bought), u"done"_s);
    const IapPurchaseReceipt receipt = bought.Get();
    // Fetched by a separate query, so the fields compared below come from what the store holds and
    // not from the purchase's own answer.
    const IapPurchaseReceipt held = Receipt(Coins);
    EXPECT_EQ(receipt.store, IapStore::Myket);
    EXPECT_EQ(receipt.productId, Coins);
    EXPECT_EQ(receipt.purchaseToken, held.purchaseToken);
    EXPECT_EQ(receipt.orderId, held.orderId);
    EXPECT_EQ(receipt.packageName, u"com.example.app"_s);
    EXPECT_EQ(receipt.purchaseTime, held.purchaseTime);
    EXPECT_EQ(receipt.originalJson, held.originalJson);
    // The signature is checked against the JSON text, so the provider has to pass on both just as
    // they came.
    EXPECT_TRUE(BillingPlugin::IsSigned(receipt.originalJson, receipt.signature));
    EXPECT_TRUE(receipt.developerPayload.isEmpty());
    // The payload was a null string, and it reaches the store as an empty one rather than being
    // left out.
    EXPECT_TRUE(receipt.originalJson.contains(uR"("developerPayload":"")"_s)) << receipt.originalJson.toStdString();
    EXPECT_TRUE(log.Contains(u"[IAP] Passing over a Myket purchase of kickvale.cash.small"_s));
}

TEST_F(MyketIapProviderTest, TheUnverifiedPurchasesAreThePurchasedOnesAndAStoreFailureGivesNone) {
    Initialize(provider);
    Hold(Coins);
    Hold(Cash);
    Hold(Starter);
    store.SetPurchaseState(Cash, 1);
    // With its state set to 1, Cash drops out of the list; the other two keep the order in which
    // they were bought.
    EXPECT_THAT(Ids(Outcome(provider.GetUnverifiedPurchasesAsync({})).Get()), ElementsAre(Coins, Starter));

    store.SetAnswer(BillingRequest::Purchases, BillingAnswer::Fail, u"offline"_s);
    // A failed query gives an empty list and a line in the log, not an exception, so from the
    // result alone a caller can't tell it from a store that holds nothing.
    EXPECT_THAT(Outcome(provider.GetUnverifiedPurchasesAsync({})).Get(), IsEmpty());
    EXPECT_TRUE(log.Contains(u"[IAP] Failed to query Myket purchases: offline"_s));
}

TEST_F(MyketIapProviderTest, AConsumeNeedsAProductIdAndReportsTheStoresFailure) {
    Initialize(provider);
    // A purchase token alone is not enough: without a product id the call is refused before the
    // store is asked.
    EXPECT_EQ(Ending(Outcome(Ran(provider.ConsumeAsync({.productId = QString(), .purchaseToken = u"t"_s}, {})))),
              u"Cannot consume a Myket purchase without a product id."_s);
    EXPECT_EQ(store.Requests(BillingRequest::Consume), 0);

    Hold(Coins);
    EXPECT_EQ(Ending(Outcome(Ran(provider.ConsumeAsync(Receipt(Coins), {})))), u"done"_s);
    EXPECT_THAT(Outcome(provider.GetUnverifiedPurchasesAsync({})).Get(), IsEmpty());
    // The line above found the purchase gone, so consuming it again is the store's error, passed
    // on in its own words.
    EXPECT_EQ(Ending(Outcome(Ran(provider.ConsumeAsync({.productId = Coins}, {})))), u"Item not owned: "_s + Coins);
    store.SetAnswer(BillingRequest::Consume, BillingAnswer::Fail);
    EXPECT_EQ(Ending(Outcome(Ran(provider.ConsumeAsync({.productId = Coins}, {})))), u"Myket consume failed."_s);
}

TEST_F(MyketIapProviderTest, WithoutAnAnswerEachOperationTimesOutAfterItsOwnBoundUnlessCancelledFirst) {
    Initialize(provider);
    // Gives the consume rows a product that the store really holds.
    Hold(Coins);
    using Start = std::function<Outcome<Done>(MyketIapProvider&, CancellationToken)>;
    // Each row holds a function and not a running task, because the loop starts every operation
    // twice: once to time out and once to be cancelled.
    const struct {
        BillingRequest request;
        TimeSpan bound;
        Start start;
    } operations[] = {
        {BillingRequest::Initialize, 7s,
         [](MyketIapProvider& target, CancellationToken token) { return Outcome(Ran(target.InitializeAsync(token))); }},
        {BillingRequest::ProductDetails, 7s,
         [](MyketIapProvider& target, CancellationToken token) {
             return Outcome(Ran(Ignore(target.GetProductsAsync({Coins}, token))));
         }},
        {BillingRequest::Purchases, 7s,
         [](MyketIapProvider& target, CancellationToken token) {
             return Outcome(Ran(Ignore(target.GetUnverifiedPurchasesAsync(token))));
         }},
        {BillingRequest::Purchase, 30s,
         [](MyketIapProvider& target, CancellationToken token) {
             return Outcome(Ran(Ignore(target.PurchaseAsync(Cash, u"pack"_s, token))));
         }},
        {BillingRequest::Consume, 30s,
         [](MyketIapProvider& target, CancellationToken token) {
             return Outcome(Ran(target.ConsumeAsync({.productId = Coins}, token)));
         }},
    };
    // Initialize comes first and fails twice here, yet the later rows still get through to the
    // store: a failed repeat doesn't undo the earlier success.
    for (const auto& [request, bound, start] : operations) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(request)));
        store.SetAnswer(request, BillingAnswer::Hang);
        const Outcome<Done> timedOut = start(provider, {});
        // One second short of the bound the operation must still be waiting, and the next second
        // must end it. An operation given the wrong one of the two bounds fails one of these
        // checks.
        clock.Advance(bound - 1s);
        EXPECT_EQ(Ending(timedOut), u"pending"_s);
        // Two listeners while it waits and none after either ending; one left behind could still
        // hear the answer to a later request.
        EXPECT_EQ(store.Listeners(request), 2);
        clock.Advance(1s);
        EXPECT_EQ(Ending(timedOut), u"Myket billing operation timed out."_s);
        EXPECT_EQ(store.Listeners(request), 0);

        std::stop_source caller;
        const Outcome<Done> cancelled = start(provider, caller.get_token());
        // Well inside the bound, so the ending can only come from the caller's token.
        clock.Advance(1s);
        caller.request_stop();
        EXPECT_EQ(Ending(cancelled), u"cancelled"_s);
        EXPECT_EQ(store.Listeners(request), 0);
        // The setting stays until it is changed, so it is put back before the next row.
        store.SetAnswer(request, BillingAnswer::Normal);
    }
}

TEST_F(MyketIapProviderTest, APurchasePaidAfterItsWaitTimedOutIsHeldForTheNextQuery) {
    Initialize(provider);
    const Outcome<IapPurchaseReceipt> bought(provider.PurchaseAsync(Coins, u"coins_500"_s, {}));
    clock.Advance(30s);
    EXPECT_EQ(Ending(bought), u"Myket billing operation timed out."_s);
    // The timeout ended only the provider's wait. The store's sheet is still open, and the player
    // can pay in it.
    Tap(u"storePay"_s);
    TakeStorePayment(http);
    // The payment is not lost: the next query finds it with the payload it was bought with.
    EXPECT_EQ(Receipt(Coins).developerPayload, u"coins_500"_s);
}

TEST_F(MyketIapProviderTest, TheOperationsOfOneKindTakeTurnsWhileOtherKindsGoOn) {
    Initialize(provider);
    store.SetAnswer(BillingRequest::ProductDetails, BillingAnswer::Hang);
    const Outcome<QList<IapProductInfo>> first(provider.GetProductsAsync({Coins}, {}));
    // The first request has already been taken as one without an answer, so this change applies
    // only to those that come after it.
    store.SetAnswer(BillingRequest::ProductDetails, BillingAnswer::Normal);
    const Outcome<QList<IapProductInfo>> second(provider.GetProductsAsync({Cash}, {}));
    std::stop_source leaving;
    const Outcome<QList<IapProductInfo>> left(provider.GetProductsAsync({Starter}, leaving.get_token()));
    // The second and third calls wait inside the provider for the first to end, so the store has
    // seen one request.
    EXPECT_EQ(store.Requests(BillingRequest::ProductDetails), 1);
    // A query of another kind doesn't wait in that line and finishes while the first call still
    // hangs.
    EXPECT_EQ(Ending(Outcome(provider.GetUnverifiedPurchasesAsync({}))), u"done"_s);

    leaving.request_stop();
    // A call can be cancelled while it waits for its turn, without waiting for the calls before it
    // to end.
    EXPECT_EQ(Ending(left), u"cancelled"_s);
    clock.Advance(7s);
    EXPECT_EQ(Ending(first), u"Myket billing operation timed out."_s);
    // The second call has waited seven seconds too, yet it succeeds: the time spent waiting for
    // its turn doesn't count towards its own bound.
    ASSERT_EQ(Ending(second), u"done"_s);
    EXPECT_EQ(second.Get().at(0).productId, Cash);
    // The first and second calls make two; the one cancelled in the line never reached the store.
    EXPECT_EQ(store.Requests(BillingRequest::ProductDetails), 2);
}

} // namespace
