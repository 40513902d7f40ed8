/*
 * Runs the same tests over the daily reward and the lucky wheel, which differ in addresses, error
 * codes and texts but must behave alike. Grants wraps each service in functions that send a
 * request and note which callback came back. Those notes and the wallet event go into the one list
 * of happenings, so a test can check their order as well as their number. The wallet in a grant's
 * answer must be applied, while the one in a status must not.
 */
#include "foundation/events/Events.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/LuckyWheelService.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A member without the braces around it, to be placed inside an answer. Cash is a hundredth of the
// coins in whole numbers: 1500 coins come with 15 cash.
QString Wallet(int coin = 1500) {
    return uR"("wallet":{"entries":[{"currency_code":"COIN","balance":%1},{"currency_code":"CASH","balance":%2}]})"_s
        .arg(coin)
        .arg(coin / 100);
}

/// One of the two services as its requests look from outside: each grant notes what came back.
struct Grant {
    const char* name;
    QString statusRequest;
    QString grantRequest;
    // The error code that leads to the not-ready callback instead of the failure one.
    QString notReadyCode;
    // The message expected when the answer can't be read.
    QString fallback;
    // Looked for in each reported flow, to show which service the currency came from.
    QString itemId;
    // Sends the grant and returns before the answer. The callbacks keep a reference to the list,
    // which must therefore live until the request is answered.
    std::function<void(QStringList&)> send;
    std::function<void(QStringList&)> readStatus;
};

class FreeRewardServicesTest : public ServiceTest {
protected:
    FreeRewardServicesTest() { NoteEvent<WalletChangedEvent>(u"wallet"_s); }

    QList<Grant> Grants() {
        // Writes to the fixture's list and not to the one passed in. The tests pass that same
        // list, so failures fall in order with the other notes.
        const auto failed = [this](const ApiFailure& failure) { happened.append(failure.message); };
        return {
            {"daily", u"GET /api/v1/football-domain/daily-reward"_s,
             u"POST /api/v1/football-domain/daily-reward/claim"_s, u"daily_reward_not_ready"_s,
             u"خطا در دریافت جایزه‌ی روزانه"_s, u"dailyreward"_s,
             [this, failed](QStringList& notes) {
                 daily.Claim(
                     [&notes](const std::optional<ClaimDailyRewardDto>& claim) {
                         notes.append(claim ? u"granted next=%1"_s.arg(claim->nextAvailableAt.has_value())
                                            : u"granted nothing"_s);
                     },
                     [&notes] { notes.append(u"not ready"_s); }, failed);
             },
             [this, failed](QStringList& notes) {
                 daily.GetStatus(
                     [&notes](const std::optional<DailyRewardStatusDto>& status) {
                         // A missing status is noted as "status 0", the same as one that can't be
                         // claimed.
                         notes.append(u"status %1"_s.arg(status && status->canClaim));
                     },
                     failed);
             }},
            {"wheel", u"GET /api/v1/football-domain/lucky-wheel"_s, u"POST /api/v1/football-domain/lucky-wheel/spin"_s,
             u"lucky_wheel_not_ready"_s, u"خطا در چرخاندن گردونه شانس"_s, u"luckywheel"_s,
             [this, failed](QStringList& notes) {
                 wheel.Spin(
                     [&notes](const std::optional<SpinLuckyWheelDto>& spin) {
                         notes.append(spin ? u"granted next=%1"_s.arg(spin->nextAvailableAt.has_value())
                                           : u"granted nothing"_s);
                     },
                     [&notes] { notes.append(u"not ready"_s); }, failed);
             },
             [this, failed](QStringList& notes) {
                 wheel.GetStatus(
                     [&notes](const std::optional<LuckyWheelStatusDto>& status) {
                         notes.append(u"status %1"_s.arg(status && status->canSpin));
                     },
                     failed);
             }},
        };
    }

    DailyRewardService& daily = Register<DailyRewardService>();
    LuckyWheelService& wheel = Register<LuckyWheelService>();
    RecordedAnalytics analytics;
};

TEST_F(FreeRewardServicesTest, AGrantAppliesItsWalletAsAFreeRewardBeforeItsCallback) {
    // Grows across both services: the daily reward's answer has 1500 coins and 15 cash, the
    // wheel's 3000 and 30.
    int coin = 0;
    for (const Grant& grant : Grants()) {
        happened.clear();
        analytics.Clear();
        grant.send(happened);
        EXPECT_EQ(http.Last(), grant.grantRequest) << grant.name;
        // Each answer changes both balances, so that both flows are reported.
        http.Answer(u"{\"next_available_at\":\"2026-03-02T12:00:00Z\",%1}"_s.arg(Wallet(coin += 1500)));
        // The order is the point: the wallet event comes before the callback, so a callback that
        // reads the balance finds the new one.
        EXPECT_THAT(happened, ElementsAre(u"wallet"_s, u"granted next=1"_s)) << grant.name;
        const QStringList flows = analytics.Named(u"resource_flow"_s);
        // One flow for coins and one for cash.
        EXPECT_EQ(flows.size(), 2) << grant.name;
        for (const QString& flow : flows) {
            EXPECT_TRUE(flow.contains(u"FreeReward"_s) && flow.contains(grant.itemId)) << flow.toStdString();
        }
    }
}

TEST_F(FreeRewardServicesTest, AGrantUnderWayDropsASecondOneWithoutAnyCallback) {
    for (const Grant& grant : Grants()) {
        happened.clear();
        grant.send(happened);
        // Sent while the first is unanswered. It adds no request, and the single note below shows
        // that it gets no callback either.
        grant.send(happened);
        EXPECT_EQ(http.Unanswered(), 1) << grant.name;
        http.Answer(u"{}"_s);
        EXPECT_THAT(happened, ElementsAre(u"granted nothing"_s)) << grant.name;

        // Once it has ended, whatever the outcome, the next one goes out.
        for (const int status : {500, 0}) {
            // Each failed request must free the service again; if one didn't, the next send would
            // be dropped and the count below would fall short.
            grant.send(happened);
            http.Answer({}, status);
        }
        grant.send(happened);
        EXPECT_EQ(http.Unanswered(), 1) << grant.name;
        http.Answer(u"{\"slot_index\":1}"_s);
        // One note from the empty answer, two from the failures and one from the last grant. Only
        // the number is compared, since the last answer's content isn't meant to suit both
        // services.
        EXPECT_EQ(happened.size(), 4) << grant.name;
    }
}

TEST_F(FreeRewardServicesTest, TellsNotReadyApartFromOtherRefusals) {
    for (const Grant& grant : Grants()) {
        happened.clear();
        grant.send(happened);
        http.Refuse(grant.notReadyCode, 409);
        grant.send(happened);
        http.Answer(u"{\"code\":\"internal_error\",\"message\":\"x\"}"_s, 500);
        grant.send(happened);
        // The request itself succeeds here, but its body can't be parsed.
        http.Answer(u"not json"_s);
        // QList::value gives an empty string past the end instead of asserting, so a missing note
        // shows up as a failed check. An empty string would pass the inequality below, which is
        // why the size is checked too.
        EXPECT_EQ(happened.value(0), u"not ready"_s) << grant.name;
        // An error sent by the server has a text other than the fallback, which is kept for an
        // unreadable answer.
        EXPECT_NE(happened.value(1), grant.fallback) << grant.name;
        EXPECT_EQ(happened.value(2), grant.fallback) << grant.name;
        EXPECT_EQ(happened.size(), 3) << grant.name;
    }
}

TEST_F(FreeRewardServicesTest, AGrantWithoutANextTimeReadsAsNone) {
    for (const Grant& grant : Grants()) {
        happened.clear();
        grant.send(happened);
        http.Answer(u"{\"rewards\":[],\"reward\":{\"currency_code\":\"COIN\",\"amount\":5}}"_s);
        // An answer with content but no time still counts as a grant, unlike the empty object,
        // which is noted as "granted nothing".
        EXPECT_THAT(happened, ElementsAre(u"granted next=0"_s)) << grant.name;
    }
}

TEST_F(FreeRewardServicesTest, AStatusChangesNoBalance) {
    for (const Grant& grant : Grants()) {
        happened.clear();
        grant.readStatus(happened);
        EXPECT_EQ(http.Last(), grant.statusRequest) << grant.name;
        // The wallet is put in on purpose: if a status applied it, a "wallet" note would come
        // before the status. Both flags are set so that one answer suits both services.
        http.Answer(u"{\"can_claim\":true,\"can_spin\":true,%1}"_s.arg(Wallet()));
        EXPECT_THAT(happened, ElementsAre(u"status 1"_s)) << grant.name;
        grant.readStatus(happened);
        http.Answer({}, 503);
        // The failed read adds exactly one note to the one from the good read.
        EXPECT_EQ(happened.size(), 2) << grant.name;
    }
    EXPECT_THAT(analytics.Named(u"resource_flow"_s), IsEmpty());
}

} // namespace
