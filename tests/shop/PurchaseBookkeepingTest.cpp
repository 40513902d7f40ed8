/*
 * Checks the two records kept about purchases: a ledger of claimed receipts and remembered offers,
 * and a sealed list of purchases that are still pending. Receipt and Offer build the samples, the
 * tests hand them to static methods, and the results are read back through those methods, through
 * DataManager or from the raw preferences. The two records meet in MetadataFor, where a saved
 * purchase answers with its own offer and the ledger answers for one that was not saved.
 */
#include "shop/purchases/OfferReceiptLedger.h"
#include "shop/purchases/PendingIapPurchaseStorage.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fixes all but the token, the store and the order id, so two receipts differ just in what a test
// names. The quotes inside originalJson make the saved text show its escaping.
IapPurchaseReceipt Receipt(const QString& token, IapStore store = IapStore::Myket, const QString& orderId = {}) {
    return {.store = store,
            .productId = u"coins_500"_s,
            .purchaseToken = token,
            .orderId = orderId,
            .packageName = u"app.id"_s,
            .purchaseTime = 1772366400000,
            .originalJson = u"{\"signed\":true}"_s,
            .signature = u"sig"_s,
            .developerPayload = u"payload"_s};
}

OfferPurchaseMetadata Offer(const QString& packageCode, const QString& activationId) {
    return {.source = u"contextual_offer"_s,
            .offerType = u"shortfall"_s,
            .activationId = activationId,
            .packageCode = packageCode,
            .currencyCode = u"COIN"_s,
            .rewardAmount = 500};
}

QList<QString> VerifiedReceipts() {
    return DataManager::Get<OfferReceiptLedgerData>().verifiedReceipts;
}

class PurchaseBookkeepingTest : public PlatformTest {};

TEST_F(PurchaseBookkeepingTest, AReceiptIsClaimedOnceByItsStoreAndItsTokenOrElseItsOrderId) {
    struct Case {
        const char* what;
        IapPurchaseReceipt receipt;
        bool isFirst;
    };
    // The cases share one ledger and build on each other, so their order matters. "order-1" alone
    // is still new in the fifth case, because the first case was claimed by its token and left no
    // key for its order id. A receipt with neither is refused even the first time. Three claims
    // succeed, hence three keys below.
    const Case cases[] = {
        {"first", Receipt(u"tok-1"_s, IapStore::Myket, u"order-1"_s), true},
        {"again", Receipt(u"tok-1"_s), false},
        {"same token, other order", Receipt(u"tok-1"_s, IapStore::Myket, u"order-2"_s), false},
        {"same token, other store", Receipt(u"tok-1"_s, IapStore::Bazaar), true},
        {"order id alone", Receipt({}, IapStore::Myket, u"order-1"_s), true},
        {"order id alone, again", Receipt({}, IapStore::Myket, u"order-1"_s), false},
        {"neither", Receipt({}), false},
        {"neither, again", Receipt({}), false},
    };
    for (const Case& claim : cases) {
        EXPECT_EQ(OfferReceiptLedger::ClaimVerified(claim.receipt), claim.isFirst) << claim.what;
    }
    // The key spells the store as its name is spelled, not as the pending store writes it.
    EXPECT_EQ(VerifiedReceipts().size(), 3);
    // The test of the unreadable store claims the same token without an order id and expects this
    // same key, so the order id plays no part when there is a token. If the key changed, receipts
    // claimed earlier would no longer be recognised.
    EXPECT_EQ(VerifiedReceipts().first(), u"12D91B891F347DC38F81FA16BBBE9BBAFF32865B237C1F70042B70E34EDD63E1"_s);
}

TEST_F(PurchaseBookkeepingTest, TheLedgerKeepsTheLastOfferOfEachPackage) {
    OfferReceiptLedger::Remember(Offer(u"pack"_s, u"first"_s));
    OfferReceiptLedger::Remember(Offer(u"pack"_s, u"second"_s));
    // An offer with an empty package code and a missing offer are both ignored, as the single key
    // checked at the end shows.
    OfferReceiptLedger::Remember(Offer(u""_s, u"no package"_s));
    OfferReceiptLedger::Remember(std::nullopt);

    EXPECT_EQ(OfferReceiptLedger::ForPackage(u"pack"_s)->activationId, u"second"_s);
    EXPECT_EQ(OfferReceiptLedger::ForPackage(u"other"_s), std::nullopt);
    EXPECT_EQ(OfferReceiptLedger::ForPackage({}), std::nullopt);
    EXPECT_EQ(DataManager::Get<OfferReceiptLedgerData>().packageContexts.keys(), QStringList{u"pack"_s});
}

TEST_F(PurchaseBookkeepingTest, APurchaseIsSavedOnceWithEveryFieldAndUnderSeal) {
    PendingIapPurchaseStorage::Save(Receipt(u"tok-1"_s, IapStore::Myket, u"order-1"_s), u"pack"_s,
                                    Offer(u"pack"_s, u"a"_s));
    // Moves the clock so that a rewritten entry would show itself: createdAtUtc below is still
    // 12:00:00, the time of the first save. The second save has the same store and token and
    // changes nothing, not even the package code.
    clock.Advance(1500ms);
    PendingIapPurchaseStorage::Save(Receipt(u"tok-1"_s), u"other"_s, std::nullopt);

    const QList<PendingIapPurchaseEntry> entries = PendingIapPurchaseStorage::LoadAll();
    ASSERT_EQ(entries.size(), 1);
    // The id is checked by its shape and then replaced by a fixed word, so that the rest of the
    // text can be compared as a whole, with the names and order of its fields and the seven
    // decimals of its time.
    EXPECT_THAT(entries[0].id.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    QString stored = preferences.GetSecret(u"PendingIapPurchasesData"_s);
    stored.replace(entries[0].id, u"ID"_s);
    EXPECT_EQ(stored,
              uR"({"items":[{"id":"ID","store":"myket","productId":"coins_500","packageCode":"pack",)"
              uR"("purchaseToken":"tok-1","orderId":"order-1","packageName":"app.id","purchaseTime":1772366400000,)"
              uR"("originalJson":"{\"signed\":true}","signature":"sig","developerPayload":"payload",)"
              uR"("createdAtUtc":"2026-03-01T12:00:00.0000000Z","offerMetadata":{"source":"contextual_offer",)"
              uR"("offerType":"shortfall","activationId":"a","packageCode":"pack","currencyCode":"COIN",)"
              uR"("rewardAmount":500}}]})"_s);

    // The store's tokens are as good as the payment: none of them lies on disk as it is.
    preferences.Flush();
    const QString onDisk = QString::fromUtf8(DataFolder::ReadFile(u"preferences.json"_s));
    // The name of the entry is readable in the file. This proves that the entry was written,
    // without which the missing token below would prove nothing.
    EXPECT_TRUE(onDisk.contains(u"PendingIapPurchasesData"_s));
    EXPECT_FALSE(onDisk.contains(u"tok-1"_s));
}

TEST_F(PurchaseBookkeepingTest, AnEntryMatchesItsTokenExactlyAndItsStoreInAnyCase) {
    PendingIapPurchaseStorage::Save(Receipt(u"tok-1"_s), u"pack"_s, std::nullopt);
    PendingIapPurchaseStorage::Save(Receipt(u"tok-1"_s, IapStore::Bazaar), u"pack"_s, std::nullopt);
    EXPECT_EQ(PendingIapPurchaseStorage::LoadAll().size(), 2);

    // Each of these differs from the saved receipts in one point: the case of the token, no token,
    // or a store that has no entry. None may remove anything.
    for (const IapPurchaseReceipt& other : {Receipt(u"TOK-1"_s), Receipt({}), Receipt(u"tok-1"_s, IapStore::Editor)}) {
        PendingIapPurchaseStorage::Remove(other);
    }
    EXPECT_EQ(PendingIapPurchaseStorage::LoadAll().size(), 2);

    // Removes the Myket entry and leaves the Bazaar one, although both have the same token.
    PendingIapPurchaseStorage::Remove(Receipt(u"tok-1"_s));
    const QList<PendingIapPurchaseEntry> left = PendingIapPurchaseStorage::LoadAll();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].store, u"bazaar"_s);

    // Works on a copy whose store is in capitals; the saved entry stays in lower case.
    PendingIapPurchaseEntry shouted = left[0];
    shouted.store = u"BAZAAR"_s;
    EXPECT_TRUE(PendingIapPurchaseStorage::Matches(shouted, Receipt(u"tok-1"_s, IapStore::Bazaar)));
}

TEST_F(PurchaseBookkeepingTest, AnEntryGoesBackIntoTheReceiptThatItWasSavedFrom) {
    const IapPurchaseReceipt receipt = Receipt(u"tok-1"_s, IapStore::Myket, u"order-1"_s);
    PendingIapPurchaseStorage::Save(receipt, u"pack"_s, std::nullopt);
    PendingIapPurchaseEntry entry = PendingIapPurchaseStorage::LoadAll().first();
    const IapPurchaseReceipt back = PendingIapPurchaseStorage::ToReceipt(entry);
    // Compares all nine fields in one go. A field that is added to the receipt has to be added to
    // both lists, or its loss would go unnoticed.
    EXPECT_EQ(std::tie(back.store, back.productId, back.purchaseToken, back.orderId, back.packageName,
                       back.purchaseTime, back.originalJson, back.signature, back.developerPayload),
              std::tie(receipt.store, receipt.productId, receipt.purchaseToken, receipt.orderId, receipt.packageName,
                       receipt.purchaseTime, receipt.originalJson, receipt.signature, receipt.developerPayload));

    // A known store is read in any case, while an unknown or empty name becomes Auto instead of
    // failing.
    for (const auto& [store, read] : {std::pair(u"MyKet"_s, IapStore::Myket), std::pair(u"play"_s, IapStore::Auto),
                                      std::pair(u""_s, IapStore::Auto)}) {
        entry.store = store;
        EXPECT_EQ(PendingIapPurchaseStorage::ToReceipt(entry).store, read) << qPrintable(store);
    }
}

TEST_F(PurchaseBookkeepingTest, AnEntrysOwnOfferHoldsEvenWhenItHasNone) {
    OfferReceiptLedger::Remember(Offer(u"pack"_s, u"remembered"_s));
    PendingIapPurchaseStorage::Save(Receipt(u"with"_s), u"pack"_s, Offer(u"pack"_s, u"own"_s));
    PendingIapPurchaseStorage::Save(Receipt(u"without"_s), u"pack"_s, std::nullopt);

    EXPECT_EQ(PendingIapPurchaseStorage::MetadataFor(Receipt(u"with"_s), u"pack"_s)->activationId, u"own"_s);
    // The ledger does remember an offer for this package, but a purchase saved without one keeps
    // to that. Falling back here would credit the purchase to an offer it did not come from.
    EXPECT_EQ(PendingIapPurchaseStorage::MetadataFor(Receipt(u"without"_s), u"pack"_s), std::nullopt);
    EXPECT_EQ(PendingIapPurchaseStorage::MetadataFor(Receipt(u"unsaved"_s), u"pack"_s)->activationId, u"remembered"_s);
}

TEST_F(PurchaseBookkeepingTest, AnUnreadableStoreCountsAsEmptyAndIsKeptAsideUnderSeal) {
    // Both texts are JSON that breaks off in the middle, one stored as a secret and one as a plain
    // string.
    preferences.SetSecret(u"PendingIapPurchasesData"_s, u"{\"items\":[{\"purchaseToken\":"_s);
    preferences.SetString(u"OfferReceiptLedgerData"_s, u"[1,"_s);

    EXPECT_THAT(PendingIapPurchaseStorage::LoadAll(), IsEmpty());
    // The claim succeeds on a ledger that starts anew, and its key is then the only one in it.
    EXPECT_TRUE(OfferReceiptLedger::ClaimVerified(Receipt(u"tok-1"_s)));
    // The broken text is kept under the same name with ".corrupt" added, and in the way it was
    // stored: the purchases as a secret, the ledger as a plain string. Each leaves one warning,
    // which makes two.
    EXPECT_EQ(preferences.GetSecret(u"PendingIapPurchasesData.corrupt"_s), u"{\"items\":[{\"purchaseToken\":"_s);
    EXPECT_EQ(preferences.GetString(u"OfferReceiptLedgerData.corrupt"_s), u"[1,"_s);
    EXPECT_THAT(VerifiedReceipts(), ElementsAre(u"12D91B891F347DC38F81FA16BBBE9BBAFF32865B237C1F70042B70E34EDD63E1"_s));
    EXPECT_EQ(log.warnings.filter(u"Invalid saved data"_s).size(), 2);
}

} // namespace
