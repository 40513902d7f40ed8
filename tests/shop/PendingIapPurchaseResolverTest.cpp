/*
 * Runs the recovery of two saved purchases against a scripted server and follows the popups it
 * opens. The fixture's constructor saves the purchases, Resolve starts a run, AnswerVerifications
 * settles both of them, and the test then moves the run on by closing popups.
 */
#include "shop/purchases/PendingIapPurchaseResolver.h"

#include "shop/FakeIapProvider.h"
#include "shop/ShopFixtures.h"
#include "shop/purchases/PendingIapPurchaseStorage.h"
#include "shop/service/ShopService.h"
#include "support/Outcome.h"
#include "support/ScreenTest.h"

namespace {

// Gives a task without a result a value to wait for. True means that the run came to its end, not
// that a purchase succeeded.
Task<bool> Ended(Task<> run) {
    co_await std::move(run);
    co_return true;
}

class PendingIapPurchaseResolverTest : public ScreenTest {
protected:
    PendingIapPurchaseResolverTest() {
        for (const QString& code : {u"pa"_s, u"pb"_s}) {
            // The code "pa" gives the product "p-pa" and the token "token-pa". The tokens must
            // differ, because a second purchase with the same store and token would not be saved.
            PendingIapPurchaseStorage::Save(
                {.store = IapStore::Myket, .productId = u"p-"_s + code, .purchaseToken = u"token-"_s + code}, code,
                std::nullopt);
        }
    }

    Outcome<bool> Resolve(CancellationToken token = {}) {
        return Ended(PendingIapPurchaseResolver::ResolveAndShowAsync(std::move(token)));
    }

    /// Both purchases: the first verified, the second refused.
    void AnswerVerifications() {
        http.AnswerTo(u"/packages/pa/iap/verify", Verified(1500));
        http.AnswerTo(u"/packages/pb/iap/verify", u""_s, 503);
    }

    int OpenPopups() const { return FindAll(u"PurchaseResultPopup"_s).size(); }

    // Members are initialised in this order: the script exists before the service that uses it,
    // and both services stand before the constructor's body runs.
    StoreScript store;
    IapService& service = RegisterIapService(store);
    ShopService& shop = Register<ShopService>();
};

TEST_F(PendingIapPurchaseResolverTest, EachPurchaseHasItsPopupOneAfterAnotherAndASecondRunWaitsForNone) {
    LimitedOfferDto offer = Offer(u"pa"_s);
    offer.name = u"پیشنهاد ویژه"_s;
    shop.ReplaceLimitedOffers({offer, Offer(u"pb"_s)}, Clock::UtcNow());
    const Outcome<bool> run = Resolve();
    AnswerVerifications();
    http.AnswerTo(u"/api/v1/player/shop/packages",
                  uR"({"packages":[{"code":"pa","name":"بسته طلایی"},{"code":"pb","name":""}]})"_s);

    AwaitText(u"PurchaseResultPopup"_s, PendingIapPurchaseResolver::SuccessMessage);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"بسته طلایی"_s);
    EXPECT_EQ(OpenPopups(), 1);
    // While the first run waits at its popup, a second one ends at once and sends no request.
    const qsizetype asked = http.requests.size();
    EXPECT_TRUE(Resolve().Get());
    EXPECT_FALSE(run.IsReady());
    EXPECT_EQ(http.requests.size(), asked);

    Tap(u"PurchaseResultPopup/okay"_s);
    AwaitText(u"PurchaseResultPopup"_s, PendingIapPurchaseResolver::FailureMessage);
    // The server gives this pack no name, so the offer's stands; it gave the first one a name over its offer's.
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"pb"_s);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/okay"_s), u"باشه"_s);
    EXPECT_EQ(OpenPopups(), 1);
    EXPECT_FALSE(run.IsReady());

    Tap(u"PurchaseResultPopup/okay"_s);
    EXPECT_TRUE(run.Get());
    AwaitGone(u"PurchaseResultPopup"_s);
    // The verified purchase has left the storage; the refused one stays for a later run.
    EXPECT_EQ(PendingIapPurchaseStorage::LoadAll().size(), 1);
}

TEST_F(PendingIapPurchaseResolverTest, NothingToRecoverShowsNothingAndAsksForNoPacks) {
    // Overwrites what the constructor saved.
    preferences.SetSecret(u"PendingIapPurchasesData"_s, {});
    EXPECT_TRUE(Resolve().Get());
    EXPECT_TRUE(http.requests.isEmpty());
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(PendingIapPurchaseResolverTest, ACancelledRunShowsNoFurtherPopup) {
    std::stop_source leave;
    const Outcome<bool> run = Resolve(leave.get_token());
    AnswerVerifications();
    // The list of packs fails here, and the popup still opens without it.
    http.AnswerTo(u"/api/v1/player/shop/packages", u"nope"_s, 500);
    Await(u"PurchaseResultPopup/okay"_s);

    // The run ends although its popup is still open, so the popup has to be closed by hand.
    leave.request_stop();
    EXPECT_TRUE(run.Get());
    Tap(u"PurchaseResultPopup/okay"_s);
    AwaitGone(u"PurchaseResultPopup"_s);
    ProcessEvents();
    EXPECT_FALSE(popups->HasOpenPopups());
    const qsizetype asked = http.requests.size();
    const Outcome<bool> again = Resolve();
    // One more request shows that the ended run no longer holds back a new one.
    EXPECT_EQ(http.requests.size(), asked + 1) << "a new run may start";
}

} // namespace
