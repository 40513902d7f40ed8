/*
 * Checks how a StickerDto becomes the content of a sticker cell, and how high its price block must
 * be, with no window or font. Bind takes the sticker, whether it is owned and whether the room can
 * be written to, and settles the price, discount and tap state. RequiredPriceHeight then tells
 * what the block needs at a width, and SetPriceHeight applies a chosen height to the labels and
 * the picture's inset. Both measure text through a function argument, here Lines, which makes the
 * numbers predictable.
 */
#include "chat/widgets/SocialStickerItem.h"

#include "chat/widgets/SocialPresentation.h"
#include "foundation/text/CurrencyFormatter.h"

#include <gtest/gtest.h>

namespace {

StickerDto ForSale(qint64 price, const QString& currency = u"coin"_s) {
    return {.id = u"s1"_s,
            .code = u"goal"_s,
            .name = u"گل"_s,
            .isForSale = true,
            .canSend = true,
            .price = price,
            .currencyCode = currency,
            .priceVersion = 1,
            .assetVersion = 1};
}

// Takes the values unchecked, so a case can hold an original price below the price or a percentage
// past 100.
StickerDto Discounted(qint64 price, qint64 original, std::optional<int> percent) {
    StickerDto sticker = ForSale(price);
    sticker.originalPrice = original;
    sticker.discountPercent = percent;
    return sticker;
}

/// Ten points a line, and a line for every ten characters that the width can't hold at a point each.
qreal Lines(const QString& text, qreal width) {
    // The width counts as characters per line: five characters at width 2 give 2.5, rounded up to
    // three lines, or 30. The inner limit prevents division by zero, and the outer one gives an
    // empty text one line.
    return 10 * std::ceil(std::max<qreal>(1, text.size() / std::max<qreal>(1, width)));
}

TEST(SocialStickerItemTest, APriceShowsWithItsCurrencyAndADiscountOnlyBelowTheOriginalPrice) {
    // A price that is reset is absent and hides the block, while a price of 0 is still shown, as
    // the case "a hundred" expects.
    StickerDto noPrice = ForSale(0);
    noPrice.price.reset();
    StickerDto notForSale = ForSale(900);
    notForSale.isForSale = false;
    const QString coin1500 = SocialPresentation::Price(1500, u"coin"_s);
    // A discount needs an original price above the price, so 1500 against 1500 has none despite
    // its 20 percent. Percentages 20 and 100 are printed; 0, 150 and a missing one leave the word
    // without a number. Coin prices are expected with their groups reversed, 1200 as "200,1".
    const struct {
        const char* name;
        StickerDto sticker;
        bool priceShown;
        QString price;
        QString original;
        QString discount;
        bool coin;
        bool cash;
    } cases[] = {
        {"discounted", Discounted(1200, 1500, 20), true, u"200,1"_s, coin1500, u"20٪ تخفیف"_s, true, false},
        {"no percent", Discounted(1200, 1500, std::nullopt), true, u"200,1"_s, coin1500, u"تخفیف"_s, true, false},
        {"zero percent", Discounted(1200, 1500, 0), true, u"200,1"_s, coin1500, u"تخفیف"_s, true, false},
        {"past 100", Discounted(1200, 1500, 150), true, u"200,1"_s, coin1500, u"تخفیف"_s, true, false},
        {"a hundred", Discounted(0, 1500, 100), true, u"0"_s, coin1500, u"100٪ تخفیف"_s, true, false},
        {"equal", Discounted(1500, 1500, 20), true, u"500,1"_s, {}, {}, true, false},
        {"below", Discounted(1500, 1200, 20), true, u"500,1"_s, {}, {}, true, false},
        {"cash", ForSale(25, u"cash"_s), true, CurrencyFormatter::FormatAmount(25, u"cash"_s), {}, {}, false, true},
        {"other", ForSale(7, u"gem"_s), true, SocialPresentation::Price(7, u"gem"_s), {}, {}, false, false},
        {"no price", noPrice, false, {}, {}, {}, false, false},
        {"not for sale", notForSale, false, {}, {}, {}, false, false},
    };
    for (const auto& [name, sticker, priceShown, price, original, discount, coin, cash] : cases) {
        const SocialStickerItem item = SocialStickerItem::Bind(sticker, false, true);
        EXPECT_EQ(item.priceShown, priceShown) << name;
        EXPECT_EQ(item.interactable, priceShown) << name;
        EXPECT_EQ(item.priceText, price) << name;
        EXPECT_EQ(item.discounted, !original.isEmpty()) << name;
        EXPECT_EQ(item.originalPriceText, original) << name;
        EXPECT_EQ(item.discountText, discount) << name;
        EXPECT_EQ(item.coin, coin) << name;
        EXPECT_EQ(item.cash, cash) << name;
        // The larger inset follows from not being owned, so it holds even for the two cases
        // without a price.
        EXPECT_EQ(item.pictureBottomInset, SocialStickerItem::PictureInsetForSale) << name;
    }
}

TEST(SocialStickerItemTest, AnOwnedStickerShowsNoPriceAndIsSentOnlyWhereTheRoomAndTheStickerAllow) {
    StickerDto unsendable = Discounted(1200, 1500, 20);
    unsendable.canSend = false;
    // Sending needs both permissions: either a read-only room or a sticker with canSend off makes
    // the cell inert.
    const struct {
        StickerDto sticker;
        bool roomWritable;
        bool interactable;
    } cases[] = {
        {Discounted(1200, 1500, 20), true, true},
        {Discounted(1200, 1500, 20), false, false},
        {unsendable, true, false},
    };
    for (const auto& [sticker, roomWritable, interactable] : cases) {
        SocialStickerItem item = SocialStickerItem::Bind(sticker, true, roomWritable);
        EXPECT_FALSE(item.priceShown);
        EXPECT_FALSE(item.discounted);
        EXPECT_FALSE(item.coin);
        EXPECT_TRUE(item.priceText.isEmpty());
        EXPECT_EQ(item.interactable, interactable) << roomWritable << sticker.canSend;
        EXPECT_EQ(item.pictureBottomInset, SocialStickerItem::PictureInset);
        EXPECT_EQ(item.RequiredPriceHeight(100, Lines), 0);
        // An owned cell needs no price height and ignores one it is given, so its picture keeps
        // the plain inset.
        item.SetPriceHeight(40, 100, Lines);
        EXPECT_EQ(item.pictureBottomInset, SocialStickerItem::PictureInset);
    }
}

TEST(SocialStickerItemTest, ThePriceBlockGrowsWithATextThatWrapsAndWithTheDiscount) {
    const SocialStickerItem plain = SocialStickerItem::Bind(ForSale(1200), false, true);
    const SocialStickerItem discounted = SocialStickerItem::Bind(Discounted(1200, 1500, 20), false, true);
    // One line stays within the minimum.
    EXPECT_DOUBLE_EQ(plain.RequiredPriceHeight(100, Lines), 23.2);
    // One line plus its margin, 10 + 2.4, is below the minimum of 16, so the minimum holds.
    EXPECT_DOUBLE_EQ(discounted.OriginalPriceHeight(100, Lines), 16);
    EXPECT_DOUBLE_EQ(discounted.RequiredPriceHeight(100, Lines), 16 + 23.2);
    // A cell so narrow that the price takes three lines, and the price before the discount two.
    const qreal narrow = 24 + 2;
    // Of the 26 points, 24 are not available to the text. The five characters of "200,1" then take
    // three lines at width 2: 30, plus 3.2.
    EXPECT_DOUBLE_EQ(plain.RequiredPriceHeight(narrow, Lines), 30 + 3.2);
    EXPECT_DOUBLE_EQ(discounted.OriginalPriceHeight(narrow, Lines), 16);
    // Five points remain for the original price, which wraps to two lines: 20 + 2.4 passes the
    // minimum of 16.
    EXPECT_DOUBLE_EQ(discounted.OriginalPriceHeight(12.8 + 5, Lines), 20 + 2.4);

    SocialStickerItem cell = discounted;
    // The block needs 39.2 and gets 50. The labels keep 16 and 23.2, and the picture is inset by
    // the whole 50 plus 6.4.
    cell.SetPriceHeight(50, 100, Lines);
    EXPECT_EQ(cell.priceHeight, 50);
    EXPECT_DOUBLE_EQ(cell.pictureBottomInset, 50 + 6.4);
    EXPECT_DOUBLE_EQ(cell.originalPriceHeight, 16);
    EXPECT_DOUBLE_EQ(cell.priceLabelHeight, 23.2);
}

} // namespace
