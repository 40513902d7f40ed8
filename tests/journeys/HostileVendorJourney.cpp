#include "account/messaging/FirebaseService.h"
#include "devserver/chat/ChatSeed.h"
#include "foundation/http/HttpManager.h"
#include "foundation/store/DataManager.h"
#include "journeys/HubJourney.h"
#include "platform/ads/AdiverySdk.h"
#include "platform/ads/TapsellSdk.h"
#include "platform/billing/BillingPlugin.h"
#include "platform/core/Log.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/net/NetworkWebSocketClient.h"
#include "shop/purchases/PendingIapPurchaseResolver.h"
#include "shop/purchases/PurchaseKeys.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString Result = u"PurchaseResultPopup"_s;

/// The game waits no longer than this for the store's word on a purchase.
constexpr TimeSpan PurchaseBound = 120s;

void GarbleReceipt(BillingPurchase& purchase) {
    purchase.originalJson = u"{\"orderId\":"_s;
    purchase.signature = u"not a signature"_s;
}

void EmptyReceipt(BillingPurchase& purchase) {
    purchase = {};
}

void HugeReceipt(BillingPurchase& purchase) {
    purchase.originalJson += QString(4 * 1024 * 1024, u' ');
    purchase.developerPayload += QString(64 * 1024, u'x');
}

/// How the store misbehaves while the coach buys a coin pack.
struct StoreMishap {
    const char* name;
    BillingAnswer answer;
    void (*receipt)(BillingPurchase&) = nullptr;
    /// The store's server takes the money.
    bool isPaid = true;
    /// The purchase is credited before the game starts again.
    bool isCreditedAtOnce = false;
};

/// The store's stand-in, misbehaving as a real store can, through the real window. Whatever the store did, the game
/// stops waiting, the store is paid at most once, and a paid purchase is credited once: at once, or by the next start.
class HostileStoreJourney : public HubJourney, public testing::WithParamInterface<StoreMishap> {
protected:
    HostileStoreJourney() {
        // The store's bound takes the clock on by minutes, in which no match may kick off and end in a popup.
        for (devserver::Fixture& fixture : Season().fixtures) {
            fixture.kickoff = fixture.kickoff + 1h;
        }
    }

    int Payments() const { return server.Count(u"POST"_s, u"/vendor/store/purchases"_s); }

    void ExpectHeaderShowsServersWallet() {
        Await(u"the header's coins"_s, [&] { return TextOf(u"header/coins"_s) == QString::number(Wallet().coins); });
    }
};

TEST_P(HostileStoreJourney, ChargesOnceAndCreditsAPaidPurchaseOnce) {
    LaunchToMenu();
    BillingPlugin& store = *BillingPlugin::Instance();
    store.SetAnswer(BillingRequest::Purchase, GetParam().answer, u"Item unavailable"_s);
    store.SetNoticeChange(GetParam().receipt);
    const int paymentsBefore = Payments();

    Tap(u"navShop"_s);
    const QString pack = u"ShopPage/coinPacks/pack0"_s;
    ScrollToward(pack);
    Await(u"the pack to scale in"_s, [&] { return Find(pack) && Find(pack)->scale() == 1; });
    Tap(pack + u"/buy"_s);
    if (store.IsSheetOpen()) {
        DoubleTap(u"storePay"_s);
    }
    Await(u"the purchase to settle"_s, [&] {
        Pass(1s);
        return !store.IsSheetOpen() && !Find(u"LoadingPopup"_s) &&
               ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0 && Find(u"ShopPage/coinPacks/pack0/buy"_s) &&
               Find(u"ShopPage/coinPacks/pack0/buy"_s)->isEnabled();
    });
    // Nothing comes of it later either.
    Pass(PurchaseBound);
    ProcessEvents();
    EXPECT_EQ(Payments(), paymentsBefore + (GetParam().isPaid ? 1 : 0));
    EXPECT_EQ(Wallet().coins, GetParam().isCreditedAtOnce ? 600 : 100);
    ExpectHeaderShowsServersWallet();
    while (Find(Result + u"/okay"_s)) {
        Tap(Result + u"/okay"_s);
    }

    Log::Info(u"The game starts again, with the store well"_s);
    Quit();
    LaunchToMenu();
    if (GetParam().isPaid && !GetParam().isCreditedAtOnce) {
        AwaitText(Result, PendingIapPurchaseResolver::SuccessMessage);
        Tap(Result + u"/okay"_s);
    }
    Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    EXPECT_EQ(Wallet().coins, GetParam().isPaid ? 600 : 100);
    ExpectHeaderShowsServersWallet();
    EXPECT_TRUE(DataManager::Get<PendingIapPurchasesData>().items.isEmpty());
    EXPECT_EQ(Payments(), paymentsBefore + (GetParam().isPaid ? 1 : 0));
}

const StoreMishap StoreMishaps[]{
    {.name = "Refused", .answer = BillingAnswer::Fail, .isPaid = false},
    {.name = "Hung", .answer = BillingAnswer::Hang, .isPaid = false},
    {.name = "CanceledAtOnce", .answer = BillingAnswer::Cancel, .isPaid = false},
    {.name = "PaidWithoutNotice", .answer = BillingAnswer::PayWithoutNotice},
    {.name = "ToldTwice", .answer = BillingAnswer::Twice, .isCreditedAtOnce = true},
    // The server asks the store's server about the token, whatever the signed text says.
    {.name = "MalformedReceipt", .answer = BillingAnswer::Normal, .receipt = &GarbleReceipt, .isCreditedAtOnce = true},
    {.name = "NullReceipt", .answer = BillingAnswer::Normal, .receipt = &EmptyReceipt},
    {.name = "HugeReceipt", .answer = BillingAnswer::Normal, .receipt = &HugeReceipt, .isCreditedAtOnce = true},
};

/// How both ad networks misbehave while the coach watches a video for the daily reward.
struct AdMishap {
    const char* name;
    /// Sets both networks before the game starts, and so before their first loads.
    void (*set)(AdNetworkControls& controls);
    /// The video plays to its end and the reward is granted.
    bool isRewarded = false;
};

/// The ad networks' stand-ins, misbehaving as real ones can, through the real window. The card stops waiting, the
/// coach is told, and the reward is claimed once or not at all.
class HostileAdsJourney : public HubJourney, public testing::WithParamInterface<AdMishap> {
protected:
    HostileAdsJourney() {
        GetParam().set(TapsellSdk::Instance()->Controls());
        GetParam().set(AdiverySdk::Instance()->Controls());
        // The videos take the clock on by minutes, in which no match may kick off and end in a popup.
        for (devserver::Fixture& fixture : Season().fixtures) {
            fixture.kickoff = fixture.kickoff + 1h;
        }
    }

    int Claims() const { return server.Count(u"POST"_s, u"/daily-reward/claim"_s); }
};

TEST_P(HostileAdsJourney, TellsTheCoachAndClaimsAtMostOnce) {
    LaunchToMenu();
    Tap(u"navShop"_s);
    ScrollToward(u"ShopPage/freeReward/claim"_s);
    DoubleTap(u"ShopPage/freeReward/claim"_s);
    Await(u"the card to settle"_s, [&] {
        Pass(1s);
        return Find(u"AlertPopup"_s) && !Find(u"closeAd"_s) && !Find(u"ShopPage/freeReward/loading"_s);
    });
    EXPECT_EQ(Claims(), GetParam().isRewarded ? 1 : 0);
    EXPECT_EQ(Wallet().coins, GetParam().isRewarded ? 200 : 100);
    Await(u"the header's coins"_s, [&] { return TextOf(u"header/coins"_s) == QString::number(Wallet().coins); });
    Tap(u"AlertPopup/okay"_s);
    Pass(1min);
    EXPECT_EQ(Find(u"AlertPopup"_s), nullptr) << TextOf(u"AlertPopup"_s).toStdString();
    EXPECT_EQ(Claims(), GetParam().isRewarded ? 1 : 0);
}

const AdMishap AdMishaps[]{
    {"LoadsFail", [](AdNetworkControls& controls) { controls.loadFailure = u"No fill"_s; }},
    {"NeverReady", [](AdNetworkControls& controls) { controls.neverReady = true; }},
    {"ShowsBreakOff", [](AdNetworkControls& controls) { controls.showFailure = u"The video stopped"_s; }},
    {"ToldTwice", [](AdNetworkControls& controls) { controls.showNoticeRepeats = 2; }, true},
};

/// The messaging service's channel hands the device frames that no service should send.
class HostileMessagingJourney : public HubJourney {
protected:
    HostileMessagingJourney() { devserver::QuietOtherCoaches(server); }

    static QString Push(const QString& id, const QString& message) {
        return uR"({"type":"push","message":{"message_id":"%1",%2}})"_s.arg(id, message);
    }
};

TEST_F(HostileMessagingJourney, AGoodPushStillComesThroughAfterGarbageNullsAndHugeBodies) {
    LaunchToMenu();
    const auto awaitListening = [&] {
        Await(u"the channel"_s, [&] {
            Pass(100ms);
            return MessagingSdk::Instance()->IsListening() &&
                   server.Messaging().IsListening(MessagingSdk::Instance()->RegistrationId());
        });
    };
    awaitListening();
    const QString huge(300 * 1024, u'x');
    for (const QString& frame : {
             u"not json"_s,
             QString(),
             u"null"_s,
             u"[1,2]"_s,
             QString(100'000, u'{'),
             uR"({"type":"push"})"_s,
             uR"({"type":"push","message":null})"_s,
             uR"({"type":"push","message":"text"})"_s,
             Push(u"wrong types"_s, uR"("data":{"type":7,"room_id":{"a":[]}},"title":[1])"_s),
             Push(u"chat without a room"_s, uR"("data":{"type":"chat_message"},"title":"t","body":"b")"_s),
             Push(u"huge body"_s,
                  uR"("title":"t","body":"%1","data":{"type":"chat_message","room_id":"%1"})"_s.arg(huge)),
             Push(u"huge data"_s, uR"("data":{"%1":"%1"})"_s.arg(huge)),
         }) {
        server.Messaging().SendRaw(frame);
    }
    server.Messaging().SendRaw(Push(u"good"_s, uR"("data":{"type":"ping"})"_s));
    Await(u"the good push"_s, [&] {
        const auto& message = ServiceLocator::Find<FirebaseService>().LastMessage();
        return message && message->MessageId == u"good";
    });

    Log::Info(u"A frame past the cap ends the channel, and the client listens again"_s);
    server.Messaging().SendRaw(QString(NetworkWebSocketClient::MaxFrameSize + 1, u'x'));
    Await(u"the channel to end"_s, [&] { return !MessagingSdk::Instance()->IsListening(); });
    awaitListening();
    server.Messaging().SendRaw(Push(u"after"_s, uR"("data":{"type":"ping"})"_s));
    Await(u"the push after"_s, [&] {
        const auto& message = ServiceLocator::Find<FirebaseService>().LastMessage();
        return message && message->MessageId == u"after";
    });
    EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, HostileStoreJourney, testing::ValuesIn(StoreMishaps),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(, HostileAdsJourney, testing::ValuesIn(AdMishaps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
