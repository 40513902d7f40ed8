#include "shop/purchases/EditorIapProvider.h"

#include "foundation/config/PackageId.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

#include <QRegularExpression>

namespace {

using testing::IsEmpty;

// Runs a task to its end and turns the result into text: empty for success, else the error's
// message. Exceptions not derived from std::runtime_error pass through and fail the test.
QString FailureOf(Task<> task) {
    try {
        Outcome(Ran(std::move(task))).Get();
        return {};
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
}

using EditorIapProviderTest = PlatformTest;

TEST_F(EditorIapProviderTest, WhenDisabledOnlyTheInitializationFails) {
    for (const bool enabled : {true, false}) {
        EditorIapProvider provider(enabled);
        EXPECT_EQ(FailureOf(provider.InitializeAsync({})), enabled ? QString() : u"Editor IAP mock is disabled."_s);
        // Reached for the disabled provider too, after its initialization has failed.
        EXPECT_EQ(Outcome(provider.GetProductsAsync({u"a"_s}, {})).Get().size(), 1);
        EXPECT_EQ(Outcome(provider.PurchaseAsync(u"a"_s, u"pack"_s, {})).Get().productId, u"a"_s);
    }
}

TEST_F(EditorIapProviderTest, MakesUpAProductForEachIdInOrder) {
    EditorIapProvider provider(true);
    const QList<IapProductInfo> products = Outcome(provider.GetProductsAsync({u"b"_s, u"a"_s}, {})).Get();
    ASSERT_EQ(products.size(), 2);
    // The ids were asked for as b, a, so finding a in second place shows that the order was kept
    // and not sorted.
    EXPECT_EQ(products[1].productId, u"a"_s);
    EXPECT_EQ(products[1].title, u"Mock a"_s);
    EXPECT_EQ(products[1].description, u"Editor mock product"_s);
    EXPECT_EQ(products[1].price, u"0"_s);
    EXPECT_EQ(products[1].type, u"inapp"_s);
    EXPECT_EQ(products[0].title, u"Mock b"_s);
}

TEST_F(EditorIapProviderTest, MakesUpAFreshReceiptForEachPurchase) {
    // The quarter of a second shows below that the purchase time keeps its milliseconds.
    clock.SetWallClock(*Instant::Parse(u"2026-03-01T12:00:00.250Z"_s));
    EditorIapProvider provider(true);
    const IapPurchaseReceipt first = Outcome(provider.PurchaseAsync(u"coins"_s, u"coins_500"_s, {})).Get();
    const IapPurchaseReceipt second = Outcome(provider.PurchaseAsync(u"coins"_s, u"coins_500"_s, {})).Get();
    EXPECT_EQ(first.store, IapStore::Editor);
    EXPECT_EQ(first.productId, u"coins"_s);
    const QRegularExpression token(u"^editor-token-[0-9a-f]{32}$"_s);
    const QRegularExpression order(u"^editor-order-[0-9a-f]{32}$"_s);
    EXPECT_TRUE(token.match(first.purchaseToken).hasMatch()) << first.purchaseToken.toStdString();
    EXPECT_TRUE(order.match(first.orderId).hasMatch()) << first.orderId.toStdString();
    // Both prefixes are 13 characters long, so this compares the hexadecimal parts alone. With the
    // prefixes left on, the two would differ in any case.
    EXPECT_NE(first.purchaseToken.mid(13), first.orderId.mid(13));
    // Both purchases have the same product and payload, so the difference comes from the purchase
    // itself.
    EXPECT_NE(first.purchaseToken, second.purchaseToken);
    EXPECT_EQ(first.packageName, PackageId);
    // 2026-03-01T12:00:00.250Z in milliseconds since the Unix epoch: 1772366400 seconds and 250
    // ms.
    EXPECT_EQ(first.purchaseTime, 1772366400250);
    EXPECT_EQ(first.originalJson, uR"({"mock":true})"_s);
    EXPECT_EQ(first.signature, u"editor-signature"_s);
    EXPECT_EQ(first.developerPayload, u"coins_500"_s);
    EXPECT_TRUE(log.Contains(u"[IAP] Editor mock purchase for coins"_s));
}

TEST_F(EditorIapProviderTest, HoldsNothingAndConsumesAnything) {
    EditorIapProvider provider(false);
    EXPECT_THAT(Outcome(provider.GetUnverifiedPurchasesAsync({})).Get(), IsEmpty());
    EXPECT_EQ(FailureOf(provider.ConsumeAsync({.productId = u"coins"_s}, {})), QString());
    EXPECT_EQ(FailureOf(provider.ConsumeAsync({}, {})), QString());
    EXPECT_TRUE(log.Contains(u"[IAP] Editor mock consume for coins"_s));
    // The empty receipt has no product id, so its line ends with the space that comes before the
    // id.
    EXPECT_TRUE(log.lines.contains(u"[IAP] Editor mock consume for "_s));
}

} // namespace
