/*
 * Checks how a buy-list slot becomes the texts and flags of a preview card, depending on the time
 * left and on whether buying is allowed there.
 */
#include "market/buy/TransferPlayerCard.h"

#include "foundation/http/ServerClock.h"
#include "support/PlatformTest.h"

namespace {

using TransferPlayerCardTest = PlatformTest;

BuyListSlotDto Offer(std::optional<TimeSpan> left) {
    BuyListSlotDto slot{.listingId = u"L"_s, .price = 3'000'000'000, .currency = u"CASH"_s};
    if (left) {
        // The card must be built at this same clock reading: with 1h left, a second's delay would
        // already change the expected text.
        slot.expiresAt = ServerClock::UtcNow() + *left;
    }
    return slot;
}

TEST_F(TransferPlayerCardTest, APreviewGivesItsCountdownAStripOfItsOwnInTheLastHour) {
    ServerClock::Sync(ServerClock::UtcNow());
    struct Case {
        std::optional<TimeSpan> left;
        QString status;
        QString endingSoon;
        bool buys;
    };
    // Exactly one hour already counts as the last hour and moves the countdown from marketStatus
    // to endingSoon. The time groups stand in reverse, so 2h reads 00:00:02. No expiry means no
    // countdown, and the player can still be bought.
    const Case cases[] = {
        {2h, u"زمان باقی‌مانده پیشنهاد: 00:00:02"_s, {}, true},
        {1h, {}, u"پایان پیشنهاد: 00:00:01"_s, true},
        {-1s, u"مهلت خرید پایان یافت"_s, {}, false},
        {std::nullopt, {}, {}, true},
    };
    for (const Case& test : cases) {
        const TransferPlayerCard card = TransferPlayerCard::SetupPreview(Offer(test.left), false);
        EXPECT_EQ(card.marketStatus, test.status);
        EXPECT_EQ(card.endingSoon, test.endingSoon);
        EXPECT_EQ(card.canBuy, test.buys);
        EXPECT_EQ(card.instantBuyText, u"نمایش در بازار"_s);
        EXPECT_FALSE(card.showsView);
        EXPECT_FALSE(card.canOffer);
    }
    const TransferPlayerCard buying = TransferPlayerCard::SetupPreview(Offer(2h), true);
    EXPECT_TRUE(buying.showsView);
    EXPECT_EQ(buying.instantBuyText, u"خرید فوری"_s);
}

} // namespace
