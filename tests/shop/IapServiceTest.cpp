/*
 * Runs the in-app purchase flow against a scripted store and a scripted server: making the store
 * ready, paying, verifying the receipt, crediting the wallet, consuming the purchase and retrying
 * what stayed unverified. Buy starts a purchase and returns its Outcome at once. The flow then
 * waits at a store step set to Hold until the gate completes, or at the verification until the
 * test answers it. Payment and verification are separate results throughout, and a paid purchase
 * that is not verified stays in PendingIapPurchaseStorage. Effects are observed through the
 * happened list, the recorded analytics, the calls made to the store and the stored coin amount.
 */
#include "shop/purchases/IapService.h"

#include "foundation/events/Events.h"
#include "foundation/purchases/IContextualOfferNotificationScheduler.h"
#include "foundation/store/Keys.h"
#include "shop/FakeIapProvider.h"
#include "shop/ShopFixtures.h"
#include "shop/purchases/OfferReceiptLedger.h"
#include "shop/purchases/PendingIapPurchaseStorage.h"
#include "shop/service/ShopService.h"
#include "support/BareDocument.h"
#include "support/Outcome.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"
#include "team/management/TeamManagementService.h"
#include "ui/audio/AudioManager.h"

using Answer = StoreScript::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString VerifyPath = u"/api/v1/player/shop/packages/pack/iap/verify"_s;
// Expected when the server answers 200 but sends no wallet, since a purchase without a balance to
// apply does not count as verified.
const QString NoWallet = u"Verified purchase response has no authoritative wallet."_s;

// Writes into the same list as the fixture's noted events, so one comparison covers both which
// effects happened and in what order. It keeps a reference, so the list must outlive it.
class RecordedNotifications final : public IContextualOfferNotificationScheduler {
public:
    explicit RecordedNotifications(QStringList& notes) : _notes(notes) {}

    void CancelWithinPurchaseCooldown() override { _notes.append(u"cancel notifications"_s); }

private:
    QStringList& _notes;
};

// An empty currency becomes nullopt, which lets a test describe an offer that names no currency.
OfferPurchaseMetadata Metadata(const QString& source, qint64 reward, const QString& currency = u"COIN"_s,
                               const QString& packageCode = u"pack"_s) {
    return {.source = source,
            .offerType = u"shortfall"_s,
            .activationId = u"act"_s,
            .packageCode = packageCode,
            .currencyCode = currency.isEmpty() ? std::nullopt : std::optional(currency),
            .rewardAmount = reward};
}

class IapServiceTest : public ServiceTest {
protected:
    IapServiceTest() {
        // Both events are noted by name in happened, where the order of a claim's effects is
        // checked.
        NoteEvent<WalletChangedEvent>(u"wallet"_s);
        NoteEvent<IapPurchaseVerifiedEvent>(u"verified event"_s);
        ServiceLocator::Register<IContextualOfferNotificationScheduler>(
            std::make_unique<RecordedNotifications>(happened));
    }

    // Package pack and product coins_500 are fixed here, so the tests vary the store, the server,
    // the offer and the token instead.
    Outcome<IapPurchaseFlowResult> Buy(std::optional<OfferPurchaseMetadata> offer = {}, CancellationToken token = {}) {
        return service.get().PurchaseAsync(u"coins_500"_s, u"pack"_s, std::move(token), std::move(offer));
    }

    /// A fresh service, as after a restart; what the device stored stays.
    void Restart() { service = RegisterIapService(store); }

    ScriptedContextualOffers& offers = ScriptedContextualOffers::Register();
    StoreScript store;
    // A reference_wrapper can be pointed at another service, which a plain reference could not,
    // and Restart needs that. It has to follow store, which its initialiser uses.
    std::reference_wrapper<IapService> service = RegisterIapService(store);
    AudioManager audio;
    RecordedAnalytics analytics;
};

// Follows a purchase to each place it can end. The status tells whether the store took the money,
// verified whether the server confirmed it. A refusal by the server therefore still gives
// Succeeded, with an error message and a pending entry, and no coins.
TEST_F(IapServiceTest, APurchaseEndsInOneOfItsOutcomesAndIsCreditedOnlyWhenTheServerHasVerifiedIt) {
    struct Case {
        const char* what;
        Answer initialize;
        Answer purchase;
        /// The server's answer, when the store took the payment.
        std::pair<QString, int> verification;
        IapPurchaseStatus status;
        // True in a single case, and the profile and the 1500 coins are expected in that case
        // alone.
        bool verified;
        QString errorMessage;
        // The error_code expected in the purchase_failed event; empty means that no such event may
        // be sent.
        QString failureCode;
        // Whether the device must still hold the purchase for a later retry.
        bool isPending;
    };
    const Case cases[] = {
        {"store not ready",
         Answer::Fail,
         Answer::Succeed,
         {},
         IapPurchaseStatus::Failed,
         false,
         u"The store is unavailable."_s,
         u"error"_s,
         false},
        {"cancelled in the store",
         Answer::Succeed,
         Answer::Cancel,
         {},
         IapPurchaseStatus::Canceled,
         false,
         u"خرید لغو شد."_s,
         u"canceled"_s,
         false},
        {"store error",
         Answer::Succeed,
         Answer::Fail,
         {},
         IapPurchaseStatus::Failed,
         false,
         u"The store is unavailable."_s,
         u"error"_s,
         false},
        {"verified",
         Answer::Succeed,
         Answer::Succeed,
         {Verified(1500), 200},
         IapPurchaseStatus::Succeeded,
         true,
         {},
         {},
         false},
        {"refused",
         Answer::Succeed,
         Answer::Succeed,
         {u""_s, 500},
         IapPurchaseStatus::Succeeded,
         false,
         u"تایید خرید درون‌برنامه‌ای با خطا مواجه شد"_s,
         {},
         true},
        {"refused with a code",
         Answer::Succeed,
         Answer::Succeed,
         {uR"({"code":"unauthorized"})"_s, 400},
         IapPurchaseStatus::Succeeded,
         false,
         u"لطفا دوباره وارد شوید"_s,
         {},
         true},
        {"no wallet",
         Answer::Succeed,
         Answer::Succeed,
         {uR"({"profile":{"wallet":null}})"_s, 200},
         IapPurchaseStatus::Succeeded,
         false,
         NoWallet,
         {},
         true},
        {"no answer",
         Answer::Succeed,
         Answer::Succeed,
         {u"{}"_s, 200},
         IapPurchaseStatus::Succeeded,
         false,
         NoWallet,
         {},
         true},
    };
    for (const Case& flow : cases) {
        // A service that has made its store ready does not do so again, so each case needs a new
        // one for its initialize answer to count.
        Restart();
        // Drops the pending purchases left by the case before; otherwise the count of 0 or 1 below
        // would include them.
        preferences.SetSecret(u"PendingIapPurchasesData"_s, {});
        DataManager::Set<CoinAmount>(0);
        store.initialize = flow.initialize;
        store.purchase = flow.purchase;
        analytics.Clear();

        const Outcome<IapPurchaseFlowResult> outcome = Buy();
        // A null body marks a case that ends before the server is asked, so there is no request to
        // answer.
        if (!flow.verification.first.isNull()) {
            http.Answer(flow.verification.first, flow.verification.second);
        }
        const IapPurchaseFlowResult result = outcome.Get();

        EXPECT_EQ(result.status, flow.status) << flow.what;
        EXPECT_EQ(result.verified, flow.verified) << flow.what;
        EXPECT_EQ(result.errorMessage, flow.errorMessage) << flow.what;
        // A receipt exists exactly when the store took the payment, whatever the server said
        // afterwards.
        EXPECT_EQ(result.receipt.has_value(), !flow.verification.first.isNull()) << flow.what;
        EXPECT_EQ(result.profile.has_value(), flow.verified) << flow.what;
        EXPECT_EQ(PendingIapPurchaseStorage::LoadAll().size(), flow.isPending ? 1 : 0) << flow.what;
        EXPECT_EQ(DataManager::Get<CoinAmount>(), flow.verified ? 1500 : 0) << flow.what;
        // Cancelling in the store also counts as a failed purchase here, with the code canceled. A
        // paid purchase that the server refused sends no such event.
        const QStringList failed = analytics.Named(u"purchase_failed"_s);
        EXPECT_EQ(failed.size(), flow.failureCode.isEmpty() ? 0 : 1) << flow.what;
        if (!flow.failureCode.isEmpty()) {
            EXPECT_TRUE(failed.join(u"").contains(u"error_code="_s + flow.failureCode)) << flow.what;
        }
    }
}

TEST_F(IapServiceTest, AVerificationCancelledOnItsWayLeavesThePurchasePaidUnverifiedAndPending) {
    std::stop_source leave;
    const Outcome<IapPurchaseFlowResult> outcome = Buy({}, leave.get_token());
    // The request must be on its way before the stop, or this would test a cancellation at an
    // earlier step.
    ASSERT_EQ(http.Unanswered(), 1);
    leave.request_stop();
    // The server's answer is a good one, yet it comes after the stop, so it must not be credited.
    http.Answer(Verified(1500));

    const IapPurchaseFlowResult result = outcome.Get();
    // The money has been taken, so the cancellation may not turn the result into Canceled. The
    // pending entry is what lets a later retry claim the coins.
    EXPECT_EQ(result.status, IapPurchaseStatus::Succeeded);
    EXPECT_FALSE(result.verified);
    EXPECT_EQ(PendingIapPurchaseStorage::LoadAll().size(), 1);
    EXPECT_EQ(DataManager::Get<CoinAmount>(), 0);
    // No consume follows, because the purchase was never verified.
    EXPECT_THAT(store.calls, ElementsAre(u"initialize"_s, u"purchase coins_500 pack"_s));
}

TEST_F(IapServiceTest, ACancellationWhileTheStoreIsMadeReadyIsAFailureNotACancel) {
    // Holds the flow before any payment, at the step where the store is made ready.
    store.initialize = Answer::Hold;
    std::stop_source leave;
    const Outcome<IapPurchaseFlowResult> outcome = Buy({}, leave.get_token());
    leave.request_stop();

    // Canceled is kept for the player's own cancel in the store; giving up during preparation is
    // reported as Failed.
    EXPECT_EQ(outcome.Get().status, IapPurchaseStatus::Failed);
    EXPECT_EQ(outcome.Get().errorMessage, u"The operation was canceled."_s);
    EXPECT_FALSE(service.get().IsReady());
}

TEST_F(IapServiceTest, OnePurchaseRunsAtATimeAndASecondFailsWithoutTheStore) {
    // Keeps the first purchase inside the store while the second is tried.
    store.purchase = Answer::Hold;
    const Outcome<IapPurchaseFlowResult> first = Buy();
    const IapPurchaseFlowResult second = Buy().Get();
    EXPECT_EQ(second.status, IapPurchaseStatus::Failed);
    EXPECT_EQ(second.errorMessage, IapService::BusyMessage);
    EXPECT_THAT(store.calls, ElementsAre(u"initialize"_s, u"purchase coins_500 pack"_s));

    // Lets the first purchase be paid, which moves it on to wait for the server.
    store.gate.Complete();
    // Still one at a time while the first is being verified.
    EXPECT_EQ(Buy().Get().status, IapPurchaseStatus::Failed);
    http.Answer(Verified(1500));
    EXPECT_TRUE(first.Get().verified);

    // The third purchase shows that the finished first one has released the service.
    store.purchase = Answer::Succeed;
    const Outcome<IapPurchaseFlowResult> third = Buy();
    http.Answer(Verified(3000));
    EXPECT_TRUE(third.Get().verified);
    // Four purchases were started, but the two refused as busy never reached the store.
    EXPECT_EQ(store.calls.filter(u"purchase"_s).size(), 2);
}

TEST_F(IapServiceTest, ALimitedOfferIsPaidInTheStoreAndLeavesTheListOnceTheStoreHasTakenTheMoney) {
    auto& shop = Register<ShopService>();
    LimitedOfferDto contextual = Offer(u"card"_s);
    // Marks this card as one of a contextual offer, which is hidden through the contextual offers
    // as checked at the end.
    contextual.contextualOffer = ContextualOfferDto{.packageCode = u"card"_s};
    LimitedOfferDto incomplete = Offer(u"bare"_s);
    // A product id of blanks counts as missing.
    incomplete.cost->iapProductId = u"  "_s;
    shop.ReplaceLimitedOffers({Offer(u"pack"_s), Offer(u"other"_s)}, Clock::UtcNow());

    // An incomplete offer is turned down before anything starts: the store is not called and no
    // purchase_initiated event is sent.
    const IapPurchaseFlowResult refused = Outcome(shop.PurchaseLimitedOfferAsync(incomplete, {})).Get();
    EXPECT_EQ(refused.status, IapPurchaseStatus::Failed);
    EXPECT_EQ(refused.errorMessage, u"اطلاعات خرید این پیشنهاد کامل نیست."_s);
    EXPECT_THAT(store.calls, IsEmpty());
    EXPECT_THAT(analytics.Named(u"purchase_initiated"_s), IsEmpty());

    // The server hasn't verified it yet, and the offer is gone all the same.
    const Outcome<IapPurchaseFlowResult> paid = shop.PurchaseLimitedOfferAsync(Offer(u"pack"_s), {});
    http.Answer(u""_s, 500);
    // IsSuccess speaks of the payment, so it holds here even though the server answered 500.
    EXPECT_TRUE(paid.Get().IsSuccess());
    EXPECT_FALSE(paid.Get().verified);
    EXPECT_EQ(shop.ActiveLimitedOffers().size(), 1);
    EXPECT_EQ(shop.ActiveLimitedOffers().first().code, u"other"_s);
    EXPECT_TRUE(analytics.Named(u"purchase_initiated"_s).join(u"").contains(u"package_type=limited_offer"));
    // The offer's origin is stored with the pending purchase, so a later verification can still be
    // attributed to it.
    EXPECT_EQ(PendingIapPurchaseStorage::MetadataFor(*paid.Get().receipt, u"pack"_s)->source, u"limited_offer"_s);

    const Outcome<IapPurchaseFlowResult> card = shop.PurchaseLimitedOfferAsync(contextual, {});
    http.Answer(Verified(1500));
    EXPECT_TRUE(card.Get().verified);
    EXPECT_THAT(offers.hidden, testing::Contains(u"card"_s));
}

// A receipt may be verified more than once, for instance by a retry. The wallet is applied every
// time, because it is the server's balance and not an addition, while events, analytics, sound and
// refreshes belong to the first claim.
TEST_F(IapServiceTest, OnlyTheFirstClaimOfAReceiptHasThePurchasesEffects) {
    auto& team = Register<TeamManagementService>();
    auto& shop = Register<ShopService>();
    shop.ReplaceLimitedOffers({Offer(u"pack"_s), Offer(u"other"_s)}, Clock::UtcNow());
    // Reads the codes of the offers now on the list, in order.
    const auto codes = [&shop] {
        QStringList codes;
        for (const LimitedOfferDto& offer : shop.ActiveLimitedOffers()) {
            codes.append(offer.code);
        }
        return codes;
    };
    // Puts the management page of T back in the cache if the last claim dropped it. Without this,
    // a missing page after a claim would prove nothing.
    const auto holdHub = [this, &team] {
        if (!team.CachedPage(u"T"_s)) {
            team.GetTeamManagementPage(u"T"_s, {}, {});
            http.Answer(BareDocument);
        }
    };
    struct Case {
        const char* what;
        IapPurchaseReceipt receipt;
        // Whether this receipt has not been claimed before.
        bool isFirstClaim;
        // Narrower than isFirstClaim: another receipt is a first claim too, but no longer the
        // player's first purchase.
        bool isFirstPurchase;
    };
    // The cases build on one another, so their order matters: the repeat needs the claim before
    // it. A receipt is known by its purchase token or else its order id, and one with neither
    // cannot be shown to be new, so it is treated as a repeat.
    const Case cases[] = {
        {"first claim", {.productId = u"coins_500"_s, .purchaseToken = u"t1"_s}, true, true},
        {"repeat claim", {.productId = u"coins_500"_s, .purchaseToken = u"t1"_s}, false, false},
        {"another receipt", {.productId = u"coins_500"_s, .orderId = u"o2"_s}, true, false},
        {"neither token nor order id", {.productId = u"coins_500"_s}, false, false},
    };
    int coins = 0;
    // The recorders are cleared in each round, but the service is kept, along with its memory of
    // claimed receipts.
    for (const Case& claim : cases) {
        holdHub();
        happened.clear();
        analytics.Clear();
        speaker.played.clear();
        offers.hidden.clear();
        offers.refreshes = 0;
        store.receipts = {claim.receipt};

        const Outcome<IapPurchaseFlowResult> outcome = Buy();
        // Balances run 100, 200, 300, 400, so a repeat claim that failed to apply its wallet would
        // show. The answer is addressed by path because a first claim also sends a request for the
        // limited offers.
        http.AnswerTo(u"/iap/verify", Verified(coins += 100, false));
        EXPECT_TRUE(outcome.Get().verified) << claim.what;

        const bool first = claim.isFirstClaim;
        // The order counts as well: the wallet is up to date before the verified event is raised.
        const QStringList effects =
            first ? QStringList{u"wallet"_s, u"verified event"_s, u"cancel notifications"_s} : QStringList{u"wallet"_s};
        EXPECT_EQ(happened, effects) << claim.what;
        EXPECT_EQ(DataManager::Get<CoinAmount>(), coins) << claim.what;
        EXPECT_EQ(analytics.Named(u"resource_flow"_s).size(), first ? 1 : 0) << claim.what;
        EXPECT_EQ(analytics.Named(u"purchase_verified"_s).size(), first ? 1 : 0) << claim.what;
        EXPECT_EQ(analytics.Named(u"first_purchase"_s).size(), claim.isFirstPurchase ? 1 : 0) << claim.what;
        EXPECT_EQ(speaker.played, first ? QStringList{u"purchase"_s} : QStringList()) << claim.what;
        EXPECT_EQ(offers.hidden, first ? QStringList{u"pack"_s} : QStringList()) << claim.what;
        EXPECT_EQ(offers.refreshes, first ? 1 : 0) << claim.what;
        // The one request left open by a first claim is the refresh of the limited offers,
        // answered further down.
        EXPECT_EQ(http.Unanswered(), first ? 1 : 0) << claim.what;
        // A first claim drops the cached page so that it is loaded anew; a repeat leaves it alone.
        EXPECT_EQ(team.CachedPage(u"T"_s) == nullptr, first) << claim.what;
        EXPECT_THAT(codes(), ElementsAre(u"other"_s)) << claim.what;
        if (first) {
            // The pack stays hidden when the server still offers it.
            http.AnswerTo(u"/limited-offers", uR"({"offers":[%1,%2]})"_s.arg(Json::Serialize(Offer(u"pack"_s)),
                                                                             Json::Serialize(Offer(u"other"_s))));
            EXPECT_THAT(codes(), ElementsAre(u"other"_s)) << claim.what;
        }
    }
}

TEST_F(IapServiceTest, AContextualOfferReportsWhatItGrantsInPlaceOfTheBalancesDifference) {
    struct Case {
        std::optional<OfferPurchaseMetadata> offer;
        int amount;
    };
    // The granted amount is reported only for a contextual offer with a reward above zero and a
    // currency. When one of these is lacking, the balance's rise from 0 to 1500 is reported.
    const Case cases[] = {
        {Metadata(u"contextual_offer"_s, 500), 500},
        {Metadata(u"contextual_offer"_s, 0), 1500},
        {Metadata(u"contextual_offer"_s, 500, {}), 1500},
        {Metadata(u"limited_offer"_s, 500), 1500},
        {std::nullopt, 1500},
    };
    for (const Case& purchase : cases) {
        // Starting from zero makes the difference exactly 1500 in every round.
        DataManager::Set<CoinAmount>(0);
        analytics.Clear();
        const Outcome<IapPurchaseFlowResult> outcome = Buy(purchase.offer);
        http.Answer(Verified(1500));
        ASSERT_TRUE(outcome.Get().verified);
        EXPECT_THAT(analytics.Named(u"resource_flow"_s),
                    ElementsAre(u"resource_flow flow_type=Source, currency=Coin, item_type=Shop, item_id=pack, "
                                u"amount=%1"_s.arg(purchase.amount)))
            << purchase.amount;
        // The offer's amount is for the report alone; the coins are the balance the server gave.
        EXPECT_EQ(DataManager::Get<CoinAmount>(), 1500);
    }
}

// An unescaped slash or question mark in the package code would change the request's path, so a/b
// c? must become a%2Fb%20c%3F.
TEST_F(IapServiceTest, TheVerificationSendsTheReceiptUnderTheEscapedPackageAndKeepsItOutOfTheLog) {
    const Outcome<IapPurchaseFlowResult> outcome = service.get().PurchaseAsync(u"coins_500"_s, u"a/b c?"_s, {});
    ASSERT_EQ(http.Unanswered(), 1);
    EXPECT_EQ(http.Last(), uR"(POST /api/v1/player/shop/packages/a%2Fb%20c%3F/iap/verify )"
                           uR"({"store":"myket","order_id":"order-1","purchase_token":"token-1"})"_s);
    http.Answer(Verified(1500));
    ASSERT_TRUE(outcome.Get().verified);
    // The purchase token stands for a payment and may not show up in the log.
    EXPECT_FALSE(log.Contains(u"token-1"_s));
    // The store gets the package code unescaped, and the consume comes after the verification.
    EXPECT_THAT(store.calls, ElementsAre(u"initialize"_s, u"purchase coins_500 a/b c?"_s, u"consume token-1"_s));
}

TEST_F(IapServiceTest, TheStoreIsConsumedOnlyWhenTheServerSaysAndAFailedConsumeIsOnlyLogged) {
    // In the first round the store would consume but is not to be asked; in the second it is asked
    // and fails.
    for (const auto& [shouldConsume, consume] : {std::pair(false, Answer::Succeed), std::pair(true, Answer::Fail)}) {
        store.calls.clear();
        store.consume = consume;
        const Outcome<IapPurchaseFlowResult> outcome = Buy();
        http.Answer(Verified(1500, shouldConsume));
        EXPECT_TRUE(outcome.Get().verified);
        EXPECT_EQ(store.calls.filter(u"consume"_s).size(), shouldConsume ? 1 : 0);
        // A verified purchase leaves the storage even if consuming it failed, so it is not held
        // for another retry from the device.
        EXPECT_THAT(PendingIapPurchaseStorage::LoadAll(), IsEmpty());
    }
    EXPECT_TRUE(log.Contains(u"[IAP] Failed to consume purchase coins_500: The store is unavailable."_s));
}

// Callers that come during the preparation join the one already running, and success is kept. A
// failure is not: the next call starts over with another provider.
TEST_F(IapServiceTest, TheStoreIsMadeReadyOnceAndAfterAFailureByANewProvider) {
    store.initialize = Answer::Fail;
    IapInitializationResult result = Outcome(service.get().InitializeAsync({})).Get();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(service.get().ActiveStore(), IapStore::Myket);
    EXPECT_TRUE(log.Contains(u"[IAP] Initialization failed: The store is unavailable."_s));

    store.initialize = Answer::Hold;
    // Both calls are made while the store is held, so they wait for the same preparation.
    const Outcome<IapInitializationResult> running = service.get().InitializeAsync({});
    const Outcome<IapInitializationResult> waiting = service.get().InitializeAsync({});
    std::stop_source impatient;
    // The token is already stopped when passed in, so this caller leaves at once with a failure.
    impatient.request_stop();
    result = Outcome(service.get().InitializeAsync(impatient.get_token())).Get();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorMessage, u"IAP initialization failed."_s);
    // One caller's leaving must not end the preparation the others wait for.
    EXPECT_FALSE(waiting.IsReady());

    store.gate.Complete();
    EXPECT_TRUE(running.Get().success);
    EXPECT_TRUE(waiting.Get().success);
    // This call comes when the store is ready and needs no further work from it.
    EXPECT_TRUE(Outcome(service.get().InitializeAsync({})).Get().success);
    // One provider for the failed attempt and one shared by all the later calls.
    EXPECT_EQ(store.providersMade, 2);
    EXPECT_EQ(store.calls.filter(u"initialize"_s).size(), 2);
}

TEST_F(IapServiceTest, TheStoreThatNeverAnswersTimesOutAndOneWithoutAProviderFailsAtOnce) {
    store.initialize = Answer::Hold;
    const Outcome<IapInitializationResult> slow = service.get().InitializeAsync({});
    // One second short of the limit, so the call must still be waiting; the next second ends it.
    clock.Advance(14s);
    EXPECT_FALSE(slow.IsReady());
    clock.Advance(1s);
    EXPECT_EQ(slow.Get().errorMessage, u"The store did not answer within 15 s."_s);

    // The factory returns no provider, which has to fail with a message instead of waiting for the
    // timeout.
    ServiceLocator::Register<IapService, IStoreBilling, IActiveStore>(std::make_unique<IapService>(
        IapConfig{}, [](IapStore, const IapConfig&) { return std::unique_ptr<IIapProvider>(); }));
    // Looked up anew because the fixture's service still refers to the one registered before.
    const Outcome<IapPurchaseFlowResult> purchase =
        ServiceLocator::Find<IapService>().PurchaseAsync(u"coins_500"_s, u"pack"_s, {});
    EXPECT_EQ(purchase.Get().errorMessage, u"No IAP provider is available for store 'Myket'."_s);
}

TEST_F(IapServiceTest, ProductsComeAsTheStoreGivesThemAndTheirPriceGoesWithThePurchase) {
    // The last two products lack a price or even an id, and they are passed on unfiltered.
    store.products = {{.productId = u"coins_500"_s, .price = u"۱۲٬۰۰۰ ریال"_s}, {.productId = u"cash_1"_s}, {}};
    EXPECT_EQ(Outcome(service.get().GetProductsAsync({}, {})).Get().size(), 3);
    // A product the store does not list gives nullopt and not an empty product.
    EXPECT_EQ(Outcome(service.get().GetProductAsync(u"absent"_s, {})).Get(), std::nullopt);
    EXPECT_THAT(store.calls, ElementsAre(u"initialize"_s, u"products "_s, u"products absent"_s));

    const Outcome<IapPurchaseFlowResult> outcome = Buy();
    http.Answer(Verified(1500));
    ASSERT_TRUE(outcome.Get().verified);
    // The store's price is display text, with Persian digits, a thousands separator and the word
    // for rial. The events need it as the number 12000 and the currency IRR.
    for (const QString& name : {u"purchase_completed"_s, u"purchase_verified"_s}) {
        EXPECT_TRUE(analytics.Named(name).join(u"").contains(u"price=12000, currency=IRR")) << qPrintable(name);
    }
}

// A retry gathers purchases from the device and from the store, verifies them one after another,
// and goes on when one of them fails.
TEST_F(IapServiceTest, TheRetryVerifiesEachPurchaseOnceTheDevicesCopyFirst) {
    const auto receipt = [](const QString& token, const QString& payload) {
        return IapPurchaseReceipt{.store = IapStore::Myket,
                                  .productId = u"p-"_s + token,
                                  .purchaseToken = token,
                                  .developerPayload = payload};
    };
    // The stored package code pa wins over the receipt's payload, both here and against the
    // store's copy of the same token.
    PendingIapPurchaseStorage::Save(receipt(u"a"_s, u"ignored"_s), u"pa"_s, std::nullopt);
    PendingIapPurchaseStorage::Save(receipt(u"b"_s, u"pb"_s), u""_s, std::nullopt);
    // Of these five only the first c is sent. The a is already covered by the device's copy, e has
    // no package code, the second c repeats a token, and the one under pd is not sent either.
    store.unconsumed = {receipt(u"a"_s, u"other"_s), receipt(u"c"_s, u"pc"_s), receipt(u""_s, u"pd"_s),
                        receipt(u"e"_s, u""_s), receipt(u"c"_s, u"again"_s)};
    // The store's copy of c carries no offer, so the ledger is the only place that knows which one
    // led to it.
    OfferReceiptLedger::Remember(Metadata(u"contextual_offer"_s, 500, u"COIN"_s, u"pc"_s));
    ASSERT_TRUE(Outcome(service.get().InitializeAsync({})).Get().success);

    const Outcome<QList<IapPendingVerificationResult>> retry = service.get().RetryPendingVerificationsAsync({});
    QStringList verified;
    // Each request is sent after the one before is answered, so the loop reads the newest request
    // and then answers it.
    for (const QString& answer : {Verified(100), u"nope"_s, Verified(200)}) {
        // The path ends in the package code, iap and verify, so the third section from the end is
        // the code.
        verified.append(http.requests.last().url.section(u'/', -3, -3));
        http.Answer(answer, answer == u"nope" ? 500 : 200);
    }
    const QList<IapPendingVerificationResult> results = retry.Get();

    EXPECT_THAT(verified, ElementsAre(u"pa"_s, u"pb"_s, u"pc"_s));
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(std::tie(results[0].productId, results[0].packageCode, results[0].success),
              std::tuple(u"p-a"_s, u"pa"_s, true));
    EXPECT_EQ(std::tie(results[1].packageCode, results[1].success, results[1].errorMessage),
              std::tuple(u"pb"_s, false,
                         u"تایید خرید درون‌برنامه‌ای با خطا مواجه شد"_s));
    EXPECT_TRUE(results[2].success);
    EXPECT_TRUE(log.Contains(u"[IAP] Skipping pending purchase p-e: package code is unknown."_s));
    // The refused b stays for the next retry; the two verified ones are gone.
    EXPECT_THAT(PendingIapPurchaseStorage::LoadAll(), testing::SizeIs(1));
    // The store's copy without an entry is still attributed to its offer, by the ledger.
    EXPECT_TRUE(analytics.Named(u"resource_flow"_s).last().contains(u"item_id=pc, amount=500"));
}

// A store that is not ready is not queried at all, and one whose query fails is logged. Either way
// the device's own purchases are still retried.
TEST_F(IapServiceTest, WithoutTheStoreOnlyTheDevicesPurchasesAreRetried) {
    PendingIapPurchaseStorage::Save({.purchaseToken = u"a"_s}, u"pa"_s, std::nullopt);
    store.unconsumed = {{.purchaseToken = u"c"_s, .developerPayload = u"pc"_s}};
    for (const bool isReady : {false, true}) {
        // In the round without a ready store the query would succeed, so an empty call list proves
        // that it was not tried.
        store.query = isReady ? Answer::Fail : Answer::Succeed;
        if (isReady) {
            ASSERT_TRUE(Outcome(service.get().InitializeAsync({})).Get().success);
        }
        // Drops the initialize call, leaving just what the retry itself asks of the store.
        store.calls.clear();
        const Outcome<QList<IapPendingVerificationResult>> retry = service.get().RetryPendingVerificationsAsync({});
        // A server error keeps the purchase pending, so it is there again for the second round.
        http.Answer(u""_s, 503);
        EXPECT_THAT(retry.Get(), testing::SizeIs(1));
        EXPECT_EQ(http.Unanswered(), 0);
        EXPECT_EQ(store.calls, isReady ? QStringList{u"unconsumed"_s} : QStringList()) << isReady;
    }
    EXPECT_TRUE(log.Contains(u"[IAP] Failed to query store purchases: The store is unavailable."_s));
}

TEST_F(IapServiceTest, ACancelledRetryEndsWithTheCancellation) {
    // Once the answer is in, the cancellation counts before whatever the server said.
    for (const auto& [body, status] : {std::pair(Verified(100), 200), std::pair(QString(), 503)}) {
        // Saving the same tokens again in the second round replaces the entries, which is why two
        // are still expected at the end.
        PendingIapPurchaseStorage::Save({.purchaseToken = u"a"_s}, u"pa"_s, std::nullopt);
        PendingIapPurchaseStorage::Save({.purchaseToken = u"b"_s}, u"pb"_s, std::nullopt);
        http.requests.clear();
        std::stop_source leave;
        const Outcome<QList<IapPendingVerificationResult>> retry =
            service.get().RetryPendingVerificationsAsync(leave.get_token());
        // Stopped while the first verification is open, so one answer is still to come.
        leave.request_stop();
        http.Answer(body, status);

        // The retry throws instead of returning the results it has so far.
        EXPECT_THROW(retry.Get(), OperationCanceled) << status;
        // The second purchase is never sent, and both stay pending for another retry.
        EXPECT_EQ(http.requests.size(), 1) << status;
        EXPECT_THAT(PendingIapPurchaseStorage::LoadAll(), testing::SizeIs(2)) << status;
    }
}

} // namespace
