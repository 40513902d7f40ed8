/*
 * Decides what a sticker's cell shows and how much room its price takes. Bind settles the flags
 * and texts from the record. RequiredPriceHeight then tells what one cell needs, and
 * SetPriceHeight takes the height that the caller settled on and derives the label heights and the
 * picture's inset from it. Texts are measured only through the function passed in, so that no font
 * is known here.
 */
#include "chat/widgets/SocialStickerItem.h"

#include "chat/widgets/SocialPresentation.h"
#include "foundation/text/CurrencyFormatter.h"

namespace {

const QString DiscountWord = u"تخفیف"_s;

// The price block, and the price before a discount above it.
constexpr qreal PriceMinimum = 23.2;
constexpr qreal PriceMargin = 24;
constexpr qreal PriceLabelMargin = 17.6;
constexpr qreal PricePadding = 3.2;
constexpr qreal OriginalMinimum = 16;
constexpr qreal OriginalMargin = 12.8;
constexpr qreal OriginalPadding = 2.4;
/// Between the price block and the picture above it.
constexpr qreal PictureGap = 6.4;

qreal PreferredHeight(const SocialStickerItem::TextMeasure& measure, const QString& text, qreal width) {
    // A cell narrower than its margin would give a width of zero or less, so the measure gets at
    // least 1.
    return measure(text, std::max<qreal>(1, width));
}

QString CellPrice(qint64 price, const QString& currency) {
    if (CurrencyFormatter::IsCash(currency)) {
        return CurrencyFormatter::FormatAmount(price, currency);
    }
    if (CurrencyFormatter::IsCoin(currency)) {
        // The number alone: the coin's icon stands beside it.
        return CurrencyFormatter::FixPriceForRtl(CurrencyFormatter::GroupThousands(price));
    }
    return SocialPresentation::Price(price, currency);
}

} // namespace

SocialStickerItem SocialStickerItem::Bind(const StickerDto& sticker, bool owned, bool canSend) {
    SocialStickerItem item;
    item.stickerId = sticker.id;
    item.name = sticker.name;
    if (sticker.manifest) {
        item.manifest = QVariant::fromValue(*sticker.manifest);
    }
    item.owned = owned;
    item.priceShown = !owned && sticker.isForSale && sticker.price.has_value();
    // priceShown comes first because it proves that the price is set before it is read. 80 against
    // 100 is a discount; 100 against 100 is not.
    item.discounted = item.priceShown && *sticker.price >= 0 && sticker.originalPrice.has_value() &&
                      *sticker.price < *sticker.originalPrice;
    item.coin = item.priceShown && CurrencyFormatter::IsCoin(sticker.currencyCode);
    item.cash = item.priceShown && CurrencyFormatter::IsCash(sticker.currencyCode);
    if (item.priceShown) {
        item.priceText = CellPrice(*sticker.price, sticker.currencyCode);
    }
    if (item.discounted) {
        item.originalPriceText = SocialPresentation::Price(*sticker.originalPrice, sticker.currencyCode);
        const std::optional<int> percent = sticker.discountPercent;
        // A percent outside 1 to 100 is dropped and the word stands alone: 25 is shown, 0 or 120
        // is not.
        item.discountText = percent && *percent >= 1 && *percent <= 100
                                ? SocialPresentation::Count(*percent) + u"٪ "_s + DiscountWord
                                : DiscountWord;
    }
    // The room's canSend doesn't matter for a sale: a sticker can be bought where nothing may be
    // written.
    item.interactable = owned ? canSend && sticker.canSend : item.priceShown;
    item.pictureBottomInset = owned ? PictureInset : PictureInsetForSale;
    return item;
}

qreal SocialStickerItem::RequiredPriceHeight(qreal cellWidth, const TextMeasure& measure) const {
    if (!priceShown) {
        return 0;
    }
    // A text measured at 16 needs 19.2 with its padding, so the minimum of 23.2 holds; one
    // measured at 30 takes 33.2. A discounted cell adds the old price's height on top.
    return OriginalPriceHeight(cellWidth, measure) +
           std::max(PriceMinimum, PreferredHeight(measure, priceText, cellWidth - PriceMargin) + PricePadding);
}

qreal SocialStickerItem::OriginalPriceHeight(qreal cellWidth, const TextMeasure& measure) const {
    if (!discounted) {
        return 0;
    }
    return std::max(OriginalMinimum,
                    PreferredHeight(measure, originalPriceText, cellWidth - OriginalMargin) + OriginalPadding);
}

void SocialStickerItem::SetPriceHeight(qreal height, qreal cellWidth, const TextMeasure& measure) {
    priceHeight = height;
    originalPriceHeight = OriginalPriceHeight(cellWidth, measure);
    priceLabelHeight =
        std::max(PriceMinimum, PreferredHeight(measure, priceText, cellWidth - PriceLabelMargin) + PricePadding);
    // Replaces the inset that Bind set: a block of 33.2 lifts the picture to 39.6.
    pictureBottomInset = priceShown ? height + PictureGap : PictureInset;
}
