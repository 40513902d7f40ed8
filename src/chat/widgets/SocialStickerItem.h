#pragma once

#include "chat/api/StickerRecords.h"

#include <QObject>
#include <QVariant>

#include <functional>

/// One cell of the stickers page: a sticker's picture and, in the shop, its price with any discount. Sizes are in
/// points. The price block's height is the grid's, so that every cell of a row lines up (SetPriceHeight).
struct SocialStickerItem {
    Q_GADGET
    Q_PROPERTY(QString stickerId MEMBER stickerId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant manifest MEMBER manifest)
    Q_PROPERTY(bool interactable MEMBER interactable)
    Q_PROPERTY(bool priceShown MEMBER priceShown)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(bool discounted MEMBER discounted)
    Q_PROPERTY(QString originalPriceText MEMBER originalPriceText)
    Q_PROPERTY(QString discountText MEMBER discountText)
    Q_PROPERTY(bool coin MEMBER coin)
    Q_PROPERTY(bool cash MEMBER cash)
    Q_PROPERTY(qreal priceHeight MEMBER priceHeight)
    Q_PROPERTY(qreal priceLabelHeight MEMBER priceLabelHeight)
    Q_PROPERTY(qreal originalPriceHeight MEMBER originalPriceHeight)
    Q_PROPERTY(qreal pictureInset MEMBER pictureInset)
    Q_PROPERTY(qreal pictureBottomInset MEMBER pictureBottomInset)

public:
    /// The height that a text takes when laid out at a width, both in points.
    using TextMeasure = std::function<qreal(const QString& text, qreal width)>;

    static constexpr qreal PictureInset = 5.6;
    static constexpr qreal PictureInsetForSale = 29.6;

    /// `canSend`: the open room takes messages.
    static SocialStickerItem Bind(const StickerDto& sticker, bool owned, bool canSend);

    /// The height that the price block needs in a cell of that width; 0 without a price.
    qreal RequiredPriceHeight(qreal cellWidth, const TextMeasure& measure) const;
    /// The height that the price before a discount needs; 0 without a discount.
    qreal OriginalPriceHeight(qreal cellWidth, const TextMeasure& measure) const;
    /// Gives the price block the grid's height, in a cell of that width.
    void SetPriceHeight(qreal height, qreal cellWidth, const TextMeasure& measure);

    QString stickerId;
    /// For the accessible name; the cell shows no name.
    QString name;
    /// The sticker's pictures, for the cell's StickerAssetLoaderView; empty without a manifest.
    QVariant manifest;
    bool owned = false;
    /// A sticker for sale can be bought; an owned one sent, where the room and the sticker allow it.
    bool interactable = false;
    bool priceShown = false;
    QString priceText;
    bool discounted = false;
    QString originalPriceText;
    QString discountText;
    bool coin = false;
    bool cash = false;
    qreal priceHeight = 0;
    qreal priceLabelHeight = 0;
    qreal originalPriceHeight = 0;
    qreal pictureInset = PictureInset;
    qreal pictureBottomInset = PictureInset;
};
