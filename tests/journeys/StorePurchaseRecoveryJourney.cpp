#include "devserver/shop/ShopSeed.h"
#include "foundation/store/DataManager.h"
#include "journeys/HubJourney.h"
#include "platform/billing/BillingPlugin.h"
#include "shop/purchases/PendingIapPurchaseResolver.h"
#include "shop/purchases/PurchaseKeys.h"

namespace {

const QString Result = u"PurchaseResultPopup"_s;
const QStringList ItsProduct{u"kickvale.coins.500"_s};

class StorePurchaseRecoveryJourney : public HubJourney {
protected:
    /// Starts the game again and closes the popup in which its menu tells how the purchase paid earlier ended.
    void AwaitRecovery(bool isVerified) {
        LaunchToMenu();
        AwaitText(Result,
                  isVerified ? PendingIapPurchaseResolver::SuccessMessage : PendingIapPurchaseResolver::FailureMessage);
        EXPECT_NE(Find(Result + (isVerified ? u"/successIcon"_s : u"/failIcon"_s)), nullptr);
        EXPECT_EQ(TextOf(Result + u"/detail"_s), u"۵۰۰ سکه"_s);
        Screenshot(isVerified ? u"purchase-recovered"_s : u"purchase-recovery-failed"_s);
        Tap(Result + u"/okay"_s);
        AwaitGone(Result);
    }

    /// The products of the purchases that the store holds for the game, as it lists them.
    static QStringList HeldInTheStore() {
        QStringList products;
        BillingPlugin* store = BillingPlugin::Instance();
        const QMetaObject::Connection listed =
            QObject::connect(store, &BillingPlugin::purchasesReceived, [&](const QList<BillingPurchase>& held) {
                std::ranges::transform(held, std::back_inserter(products), &BillingPurchase::productId);
            });
        const QMetaObject::Connection failed =
            QObject::connect(store, &BillingPlugin::purchasesQueryFailed,
                             [](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
        store->QueryPurchases();
        QObject::disconnect(listed);
        QObject::disconnect(failed);
        return products;
    }

    /// The products of the purchases that the device keeps until the server has verified them.
    static QStringList PendingOnTheDevice() {
        QStringList products;
        std::ranges::transform(DataManager::Get<PendingIapPurchasesData>().items, std::back_inserter(products),
                               &PendingIapPurchaseEntry::productId);
        return products;
    }

    int Verifications() const { return server.Count(u"POST"_s, u"/iap/verify"_s); }
};

/// Whether the server's verification acts after all, once the game has died with the request out.
struct Aftermath {
    const char* name;
    bool serverActs;
};

class KilledPurchaseJourney : public StorePurchaseRecoveryJourney, public testing::WithParamInterface<Aftermath> {};

TEST_P(KilledPurchaseJourney, IsCreditedOnceAtTheNextStartWithItsPopupAndConsumed) {
    server.Override(u"POST"_s, u"/iap/verify"_s, devserver::Hold());
    LaunchToMenu();
    PayForACoinPack();
    Await(u"the verification to reach the server"_s, [this] { return server.HeldCount() == 1; });
    Kill();
    EXPECT_EQ(PendingOnTheDevice(), ItsProduct);
    if (GetParam().serverActs) {
        server.Release();
    }
    EXPECT_EQ(Wallet().coins, GetParam().serverActs ? 600 : 100);

    AwaitRecovery(true);
    ExpectCoins(600);
    EXPECT_TRUE(HeldInTheStore().isEmpty());
    EXPECT_TRUE(PendingOnTheDevice().isEmpty());

    const int verifications = Verifications();
    LaunchToMenu();
    EXPECT_EQ(Find(Result), nullptr);
    ExpectCoins(600);
    EXPECT_EQ(Verifications(), verifications);
}

INSTANTIATE_TEST_SUITE_P(, KilledPurchaseJourney,
                         testing::Values(Aftermath{"BeforeTheServerHadTheRequest", false},
                                         Aftermath{"AfterTheServerCreditedIt", true}),
                         [](const auto& aftermath) { return aftermath.param.name; });

class KilledPaymentJourney : public StorePurchaseRecoveryJourney, public testing::WithParamInterface<Aftermath> {};

/// The store on the phone dies while it tells its server of the payment: the next start tells it again, and the
/// game recovers the purchase as it does one that it never verified.
TEST_P(KilledPaymentJourney, IsTakenAgainCreditedOnceAtTheNextStartAndConsumed) {
    server.Override(u"POST"_s, u"/vendor/store/purchases"_s, devserver::Hold());
    LaunchToMenu();
    PayForACoinPack();
    Await(u"the payment to reach the store's server"_s, [this] { return server.HeldCount() == 1; });
    Kill();
    if (GetParam().serverActs) {
        server.Release();
    }
    server.ClearOverrides();
    EXPECT_EQ(Verifications(), 0);

    AwaitRecovery(true);
    ExpectCoins(600);
    EXPECT_TRUE(HeldInTheStore().isEmpty());
    EXPECT_EQ(server.State().storePurchases.size(), 1);
    EXPECT_EQ(Verifications(), 1);
}

INSTANTIATE_TEST_SUITE_P(, KilledPaymentJourney,
                         testing::Values(Aftermath{"BeforeTheStoresServerHadIt", false},
                                         Aftermath{"AfterTheStoresServerTookIt", true}),
                         [](const auto& aftermath) { return aftermath.param.name; });

TEST_F(StorePurchaseRecoveryJourney, AFailedVerificationIsToldKeptAndCreditedOnceAtALaterStart) {
    // The purchase's own verification fails, and so does the first retry at the next start.
    devserver::FailVerifications(server, 2);
    LaunchToMenu();
    PayForACoinPack();
    AwaitText(Result, u"خرید ثبت شد و پس از تایید به حساب شما اعمال می‌شود."_s);
    Tap(Result + u"/okay"_s);
    ExpectCoins(100);
    EXPECT_EQ(PendingOnTheDevice(), ItsProduct);
    EXPECT_EQ(HeldInTheStore(), ItsProduct);

    AwaitRecovery(false);
    ExpectCoins(100);
    EXPECT_EQ(PendingOnTheDevice(), ItsProduct);
    EXPECT_EQ(HeldInTheStore(), ItsProduct);

    AwaitRecovery(true);
    ExpectCoins(600);
    EXPECT_TRUE(PendingOnTheDevice().isEmpty());
    EXPECT_TRUE(HeldInTheStore().isEmpty());
    EXPECT_EQ(Verifications(), 3);
}

} // namespace
