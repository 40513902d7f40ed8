#pragma once

#include "platform/json/Json.h"

// The stickers' catalogue, what the coach owns, the manifests of their pictures and the answer to a purchase.

/// A PNG file of a sticker.
struct StickerFileDto {
    /// The file's absolute public address, fetched as it is.
    QString key;
    /// Of the file's bytes, in hexadecimal.
    QString sha256;

    bool operator==(const StickerFileDto&) const = default;

    static void Fields(auto& field, auto& self) {
        field("key", self.key);
        field("sha256", self.sha256);
    }
};

/// A sheet from which a flipbook's frames are cut.
struct StickerAtlasDto : StickerFileDto {
    int width = 0;
    int height = 0;

    bool operator==(const StickerAtlasDto&) const = default;

    static void Fields(auto& field, auto& self) {
        StickerFileDto::Fields(field, self);
        field("width", self.width);
        field("height", self.height);
    }
};

/// One frame of a flipbook: a rectangle of one of its sheets, in pixels.
struct StickerFrameDto {
    /// An index into the manifest's `atlases`.
    int atlas = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int durationMs = 0;

    bool operator==(const StickerFrameDto&) const = default;

    static void Fields(auto& field, auto& self) {
        field("atlas", self.atlas);
        field("x", self.x);
        field("y", self.y);
        field("width", self.width);
        field("height", self.height);
        field("duration_ms", self.durationMs);
    }
};

/// The pictures of one version of a sticker.
struct StickerManifestDto {
    /// Only 1 is understood.
    int schemaVersion = 0;
    /// "static_png_v1" (one picture) or "flipbook_v1" (frames cut from sheets).
    QString kind;
    int assetVersion = 0;
    /// The still picture.
    std::optional<StickerFileDto> preview;
    std::optional<QList<StickerAtlasDto>> atlases;
    /// In playing order.
    std::optional<QList<StickerFrameDto>> frames;
    /// A flipbook starts again after its last frame.
    bool loop = false;

    bool operator==(const StickerManifestDto&) const = default;

    static void Fields(auto& field, auto& self) {
        field("schema_version", self.schemaVersion);
        field("kind", self.kind);
        field("asset_version", self.assetVersion);
        field("preview", self.preview);
        field("atlases", self.atlases);
        field("frames", self.frames);
        field("loop", self.loop);
    }
};

/// One sticker of the catalogue.
struct StickerDto {
    /// What a sticker message carries.
    QString id;
    /// The shop's code, which a purchase names.
    QString code;
    QString name;
    /// Counts as owned, whatever the ownership list says.
    bool isDefault = false;
    bool isForSale = false;
    /// The coach may send it now.
    bool canSend = false;
    /// In `currencyCode`, a wallet's currency.
    std::optional<qint64> price;
    QString currencyCode;
    /// Before a discount.
    std::optional<qint64> originalPrice;
    std::optional<int> discountPercent;
    /// Sent back with a purchase, so that the server refuses a price that has changed.
    int priceVersion = 0;
    /// Of the current pictures.
    int assetVersion = 0;
    std::optional<StickerManifestDto> manifest;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("code", self.code);
        field("name", self.name);
        field("is_default", self.isDefault);
        field("is_for_sale", self.isForSale);
        field("can_send", self.canSend);
        field("price", self.price);
        field("currency_code", self.currencyCode);
        field("original_price", self.originalPrice);
        field("discount_percent", self.discountPercent);
        field("price_version", self.priceVersion);
        field("asset_version", self.assetVersion);
        field("manifest", self.manifest);
    }
};

struct StickerCatalogDto {
    qint64 version = 0;
    QList<StickerDto> items;

    static void Fields(auto& field, auto& self) {
        field("version", self.version);
        field("items", self.items);
    }
};

/// The stickers that the coach owns, the default ones aside.
struct OwnershipDto {
    QStringList stickerIds;

    static void Fields(auto& field, auto& self) { field("sticker_ids", self.stickerIds); }
};

/// The answer to a purchase. Nothing reads it: the shop reads the profile again for the new balances.
struct PurchaseResultDto {
    QString stickerId;
    bool alreadyOwned = false;
    QString currencyCode;
    /// A text on the wire, not a number.
    QString balance;

    static void Fields(auto& field, auto& self) {
        field("sticker_id", self.stickerId);
        field("already_owned", self.alreadyOwned);
        field("currency_code", self.currencyCode);
        field("balance", self.balance);
    }
};
