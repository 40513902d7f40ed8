/*
 * Checks, by worked cases, how the market words positions and amounts and how it bounds a bid on a
 * listing. The wording tests feed literal text and numbers to the format functions. The bid tests
 * build a slot with Listing() and pass it to the rules, which lean on one another: the lowest bid
 * helps decide whether a listing takes bids, and it bounds both the opening bid and each step from
 * it. Amounts are whole qint64 values, so rounding and overflow are tried near that type's limits.
 */
#include "market/format/TransferBidRules.h"
#include "market/format/TransferMarketFormat.h"
#include "support/Testing.h"

namespace {

namespace Format = TransferMarketFormat;
namespace Rules = TransferBidRules;

constexpr qint64 Billion = 1'000'000'000;

// The order of the rules matters: LWB falls to the attackers although WB alone is a defender.
// Input is trimmed and its case ignored. GK has to match whole, so GKX is no goalkeeper, and text
// that fits no rule, blank or null included, ends as MID.
TEST(MarketFormatTest, APositionFallsInTheFirstBucketWhoseRuleFits) {
    const std::pair<QString, QString> cases[] = {
        {u"  st "_s, u"ATT"_s},      {u"GOALKEEPER"_s, u"GK"_s}, {u"gk"_s, u"GK"_s},    {u"LWB"_s, u"ATT"_s},
        {u"RWB"_s, u"ATT"_s},        {u"WINGBACK"_s, u"ATT"_s},  {u"LF"_s, u"MID"_s},   {u"striker"_s, u"ATT"_s},
        {u"RIGHT BACK"_s, u"DEF"_s}, {u"DEFENDER"_s, u"DEF"_s},  {u"WB"_s, u"DEF"_s},   {u"SW"_s, u"DEF"_s},
        {u"CDM"_s, u"MID"_s},        {u"GKX"_s, u"MID"_s},       {QString(), u"MID"_s}, {u"   "_s, u"MID"_s},
    };
    for (const auto& [position, bucket] : cases) {
        EXPECT_EQ(Format::BucketFromPosition(position), bucket) << qPrintable(position);
    }
}

// Takes bucket names, not positions: ST and GOALKEEPER give an empty string, so a position has to
// go through BucketFromPosition first.
TEST(MarketFormatTest, OnlyABucketHasALabel) {
    EXPECT_EQ(Format::BucketLabel(u" gk"_s), u"دروازه‌بان"_s);
    EXPECT_EQ(Format::BucketLabel(u"DEF"_s), u"مدافع"_s);
    EXPECT_EQ(Format::BucketLabel(u"mid"_s), u"هافبک"_s);
    EXPECT_EQ(Format::BucketLabel(u"ATT"_s), u"مهاجم"_s);
    for (const QString& other : {u"ST"_s, u"GOALKEEPER"_s, QString()}) {
        EXPECT_EQ(Format::BucketLabel(other), QString()) << qPrintable(other);
    }
}

// A coin currency prints its digits in full even at 1,000,000,000,000, while cash gets a scale
// word. An empty currency is treated as cash.
TEST(MarketFormatTest, CoinsAreDigitsAndCashIsScaled) {
    EXPECT_EQ(Format::Amount(1500, u"COIN"_s), u"1500"_s);
    EXPECT_EQ(Format::Amount(Billion * 1000, u"gold_coin"_s), u"1000000000000"_s);
    EXPECT_EQ(Format::Amount(1500, u"CASH"_s), u"5.1 هزار"_s);
    EXPECT_EQ(Format::Amount(Billion, QString()), u"1 میلیارد"_s);
    EXPECT_EQ(Format::AmountColor(u"Coin"_s), Format::CoinGold);
    EXPECT_EQ(Format::AmountColor(u"CASH"_s), Format::CashGreen);
    EXPECT_EQ(Format::AgeLabel(23), u"23 ساله"_s);
}

BuyListSlotDto Listing(qint64 price, qint64 formulaPrice = 0, qint64 minOffer = 0) {
    return {.price = price, .formulaPrice = formulaPrice, .minOffer = minOffer};
}

// The base is formulaPrice when it is set, else price, and a minOffer replaces the calculation
// altogether. 85 % of 333 is 283.05, which becomes 284; a price of 0 still gives 1.
TEST(MarketFormatTest, TheLowestBidIsTheListingsOwnElseEightyFivePercentRoundedUp) {
    EXPECT_EQ(Rules::Minimum(Listing(333)), 284);
    EXPECT_EQ(Rules::Minimum(Listing(333, Billion)), 850'000'000);
    EXPECT_EQ(Rules::Minimum(Listing(1)), 1);
    EXPECT_EQ(Rules::Minimum(Listing(0)), 1);
    EXPECT_EQ(Rules::Minimum(Listing(Billion, Billion, 700)), 700);
    // Exact where a double would have rounded the amount.
    EXPECT_EQ(Rules::Minimum(Listing(1'000'000'000'000'000'007)), 850'000'000'000'000'006);
}

// A star needs the sale mode "offer" and a discounted listing needs its own minOffer before either
// takes bids. The mode is compared with its case, so INSTANT_BUY does not block bids as
// instant_buy does. A lowest bid equal to the price is allowed, one above it is not.
TEST(MarketFormatTest, AListingTakesBidsOnlyWhenItIsForSaleByBidsWithinItsPrice) {
    auto discounted = Listing(Billion);
    discounted.isDiscounted = true;
    auto discountedWithMinimum = discounted;
    discountedWithMinimum.minOffer = 900'000'000;
    auto star = Listing(Billion);
    star.isStar = true;
    auto starTakingBids = star;
    starTakingBids.saleMode = u"offer"_s;
    auto instantOnly = Listing(Billion);
    instantOnly.saleMode = u"instant_buy"_s;
    auto oddlyCased = Listing(Billion);
    oddlyCased.saleMode = u"INSTANT_BUY"_s;

    const std::pair<BuyListSlotDto, bool> cases[] = {
        {Listing(Billion), true},
        {Listing(0), false},
        {instantOnly, false},
        {star, false},
        {starTakingBids, true},
        {discounted, false},
        {discountedWithMinimum, true},
        {oddlyCased, true},
        {Listing(Billion, 0, Billion + 1), false},
        {Listing(Billion, 0, Billion), true},
    };
    for (qsizetype index = 0; index < std::ssize(cases); ++index) {
        const auto& [slot, canOffer] = cases[index];
        EXPECT_EQ(Rules::CanOffer(slot), canOffer) << "case " << index;
        // Without bids there is no valid amount, and 0 says so: the lowest bid is at least 1 even
        // for a price of 0.
        if (!canOffer) {
            EXPECT_EQ(Rules::Opening(slot), 0) << "case " << index;
            EXPECT_EQ(Rules::Adjust(slot, Billion, Rules::CashStep), 0) << "case " << index;
        }
    }
}

// The lowest bid here is 1,700,000,000, 85 % of the formula price. A highest offer of
// 1,500,000,000 plus the step of 500,000,000 opens at 2,000,000,000; one of 2,000,000,000 would
// reach 2,500,000,000 and is cut to the price.
TEST(MarketFormatTest, TheOpeningBidTopsTheHighestByAStepWithinTheBounds) {
    auto slot = Listing(2'300'000'000, 2 * Billion);
    EXPECT_EQ(Rules::Opening(slot), 1'700'000'000);
    slot.highestOfferAmount = 1'500'000'000;
    EXPECT_EQ(Rules::Opening(slot), 2 * Billion);
    slot.highestOfferAmount = 2 * Billion;
    EXPECT_EQ(Rules::Opening(slot), 2'300'000'000);
    slot.highestOfferAmount = 1'000;
    EXPECT_EQ(Rules::Opening(slot), 1'700'000'000);
    // Adding the step to this value would overflow, so the result has to be capped without forming
    // that sum.
    slot.highestOfferAmount = std::numeric_limits<qint64>::max() - 1;
    EXPECT_EQ(Rules::Opening(slot), slot.price);
}

TEST(MarketFormatTest, ASteppedBidStaysBetweenTheLowestBidAndThePrice) {
    const auto slot = Listing(3 * Billion, 2 * Billion);
    EXPECT_EQ(Rules::Adjust(slot, 2 * Billion, Rules::CashStep), 2'500'000'000);
    EXPECT_EQ(Rules::Adjust(slot, slot.price, Rules::CashStep), slot.price);
    EXPECT_EQ(Rules::Adjust(slot, 1'700'000'000, -Rules::CashStep), 1'700'000'000);
    // From either end of qint64 the step would leave the type's range, yet the result has to land
    // on the nearer bound.
    EXPECT_EQ(Rules::Adjust(slot, std::numeric_limits<qint64>::max(), Rules::CashStep), slot.price);
    EXPECT_EQ(Rules::Adjust(slot, std::numeric_limits<qint64>::min(), -Rules::CashStep), 1'700'000'000);
}

} // namespace
