/*
 * Checks how a wallet from the server becomes stored balances, a WalletChangedEvent and analytics.
 * Each test starts from 100 coins and no cash, applies a wallet, then compares the announced
 * balances and the recorded analytics lines. The announcements are read back from DataManager
 * inside the event handler, so they also prove that storing comes before announcing.
 */
#include "foundation/events/EventSubscription.h"
#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "foundation/wallet/WalletRewardFormatter.h"
#include "support/PlatformTest.h"
#include "support/RecordedAnalytics.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The last entry is a decoy: GOLD_COIN already counts as the coin balance, and the first match
// wins, so 999 must never show up.
WalletDto Wallet(Decimal coin, Decimal cash) {
    return {QList<WalletEntryDto>{{u"GOLD_COIN"_s, {}, coin}, {u"cash"_s, {}, cash}, {u"coin"_s, {}, 999}}};
}

class WalletTest : public PlatformTest {
protected:
    WalletTest() {
        DataManager::Set<CoinAmount>(100);
        ServiceLocator::Register(std::make_unique<EventService>());
        events.On<WalletChangedEvent>([this] {
            announced.append(DataManager::Get<CoinAmount>().ToString() + u'/' +
                             DataManager::Get<CashAmount>().ToString());
        });
    }

    RecordedAnalytics analytics;
    EventSubscription events;
    QStringList announced;
};

TEST_F(WalletTest, AWalletIsStoredThenAnnouncedAndItsDifferenceReported) {
    // Coins fall from 100 to 80, a Sink of 20; cash rises from 0 to 7.5, a Source of 7.5.
    WalletAnalytics::Apply(Wallet(80, *Decimal::Parse(u"7.5"_s)), u"Shop"_s, {}, u"pack"_s);
    EXPECT_THAT(announced, ElementsAre(u"80/7.5"_s));
    EXPECT_THAT(
        analytics.All(),
        ElementsAre(u"resource_flow flow_type=Sink, currency=Coin, item_type=Shop, item_id=pack, amount=20"_s,
                    u"resource_flow flow_type=Source, currency=Cash, item_type=Shop, item_id=pack, amount=7.5"_s,
                    u"user_profile coin_balance=n:80, cash_balance=n:7.5"_s));
}

TEST_F(WalletTest, NoFlowIsReportedWithoutAChangeOrAnItemType) {
    // Equal balances are still announced, but there is no flow to report.
    WalletAnalytics::Apply(Wallet(100, 0), u"Shop"_s);
    // The balances change here, yet without an item type the flow is left out.
    WalletAnalytics::Apply(Wallet(50, 5), {});
    EXPECT_THAT(announced, ElementsAre(u"100/0"_s, u"50/5"_s));
    EXPECT_THAT(analytics.Named(u"resource_flow"_s), IsEmpty());
}

TEST_F(WalletTest, AnEmptyWalletChangesNothingButAMissingCurrencyIsZero) {
    WalletAnalytics::Apply(std::nullopt, u"Shop"_s);
    WalletAnalytics::Apply(WalletDto(), u"Shop"_s);
    WalletAnalytics::ApplyRewards(WalletDto(), {{u"coin"_s, 5}}, u"Shop"_s);
    EXPECT_THAT(analytics.All(), IsEmpty());

    // The null entry and the one without a currency code are skipped, and the code matches in any
    // case. No coin entry means 0 coins, hence "0/3". It is the only announcement, so the three
    // calls above made none.
    WalletAnalytics::Apply(
        Json::Parse<WalletDto>(uR"({"entries":[null,{"balance":1},{"currency_code":"CASH","balance":3}]})"_s), {});
    EXPECT_THAT(announced, ElementsAre(u"0/3"_s));
}

TEST_F(WalletTest, RewardsAreReportedInPlaceOfTheDifference) {
    // Only positive coin amounts add up: 100 + 50 = 150. The -5, the zero cash and the unknown gem
    // are left out, and so is the fall from 100 to 10 coins.
    const QList<WalletRewardDto> rewards = {
        {u"gem"_s, 9}, {u"COIN"_s, 100}, {u"coin"_s, 50}, {u"coin"_s, -5}, {u"cash"_s, 0}};
    WalletAnalytics::ApplyRewards(Wallet(10, 2), rewards, u"Shop"_s);
    EXPECT_THAT(announced, ElementsAre(u"10/2"_s));
    EXPECT_THAT(
        analytics.Named(u"resource_flow"_s),
        ElementsAre(u"resource_flow flow_type=Source, currency=Coin, item_type=Shop, item_id=Shop, amount=150"_s));

    // Takes the first matching reward, not the sum of 150.
    EXPECT_EQ(WalletRewardFormatter::GetAmount(rewards, u"coin"_s), 100);
    EXPECT_EQ(WalletRewardFormatter::GetAmount(rewards, {}), 0);
}

TEST_F(WalletTest, AnInitialBalanceIsOnlyReported) {
    // The zero coin balance yields no flow, and the item type stands in for the missing item id.
    // The stored 100 coins stay as they were.
    WalletAnalytics::ReportInitialBalance(Wallet(0, 20), u"Initial"_s);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_EQ(DataManager::Get<CoinAmount>(), 100);
    EXPECT_THAT(
        analytics.All(),
        ElementsAre(u"resource_flow flow_type=Source, currency=Cash, item_type=Initial, item_id=Initial, amount=20"_s,
                    u"user_profile coin_balance=n:0, cash_balance=n:20"_s));
}

} // namespace
