/*
 * Shows the sticker page of the chat popup, either as a shop or as the player's own collection,
 * and buys or sends the sticker that is clicked. RefreshStickers fills _catalog and
 * _ownedStickers, RenderStickers picks from them what the current tab shows, and LayoutStickerGrid
 * sizes the cells before the rows go to the view. A click passes from OnStickerClicked to
 * ChooseSticker, which sends an owned sticker and opens the purchase popup for another. The
 * coroutines hold the popup by QPointer and test it again after waiting, since it may be gone by
 * then.
 */
#include "chat/widgets/SocialPresentation.h"
#include "chat/widgets/SocialPurchasePopup.h"
#include "chat/window/SocialPopup.h"
#include "ui/kit/text/Fonts.h"
#include "ui/popups/PopupManager.h"

#include <QFontMetricsF>
#include <QUuid>

namespace {

const QString StickersTitle = u"استیکرها"_s;
const QString LoadingStickersText = u"در حال دریافت استیکرها…"_s;
const QString NoStickersForSale = u"فعلاً استیکر تازه‌ای برای خرید نیست."_s;
const QString NoStickersOwned = u"استیکری در مجموعه‌ات نیست؛ فروشگاه را ببین."_s;
constexpr int ShopColumns = 3;
constexpr int CollectionColumns = 4;
/// Below the price block of a cell in the shop.
constexpr qreal ShopCellGap = 4;
/// The price block's height while the shop has no cell to measure.
constexpr qreal DefaultPriceHeight = 23.2;
/// The size of the cell's price texts.
constexpr int PriceTextSize = 12;

// The height of 1e6 is a bound no label reaches, so the word-wrapped text is measured whole. The
// font must match the one the cell draws its price with, or the cells come out too low or too
// high.
qreal MeasureLabel(const QString& text, qreal width) {
    QFont font(Fonts::TextFamily());
    font.setPixelSize(PriceTextSize);
    font.setBold(true);
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// The tolerance grows with the values: at a width of 100 it is 0.0001, so 100 and 100.00005 count
// as equal. A grid width of -1 matches no real width, as those are at least 1.
bool Approximately(qreal a, qreal b) {
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

} // namespace

QString SocialPopup::StickerHint() {
    return u"گفت‌وگو فقط خواندنی است؛ ارسال استیکر بسته است."_s;
}

void SocialPopup::OnStickersClicked() {
    Start(OpenStickers(this));
}

Task<> SocialPopup::OpenStickers(QPointer<SocialPopup> self) {
    if (!self->_room) {
        co_return;
    }
    if (self->_editTarget) {
        self->CancelContext();
    }
    self->Page(Pages::Stickers, true);
    self->SetHeading(StickersTitle, {});
    co_await RefreshStickers(self);
}

// One refresh runs at a time, and a second call returns at once. The generation taken at the start
// decides whether the answer may still be shown; the block at the end asks again if the page was
// reopened meanwhile.
Task<> SocialPopup::RefreshStickers(QPointer<SocialPopup> self) {
    if (self->_loadingStickers) {
        co_return;
    }
    self->_loadingStickers = true;
    const int request = self->_generation;
    self->SetStatus(LoadingStickersText, false);
    std::exception_ptr failure;
    try {
        const StickerCatalogDto catalog = co_await self->_api->GetStickerCatalogAsync();
        if (!self) {
            co_return;
        }
        // Both answers are in hand before any member changes, so a failure of either request
        // leaves the earlier catalog and ownership whole.
        const OwnershipDto ownership = co_await self->_api->GetOwnershipAsync();
        if (self && self->Current(request)) {
            self->_catalog.clear();
            self->_ownedStickers = QSet<QString>(ownership.stickerIds.begin(), ownership.stickerIds.end());
            for (const StickerDto& sticker : catalog.items) {
                // A later copy of an id takes the earlier one's place.
                const auto held = std::ranges::find(self->_catalog, sticker.id, &StickerDto::id);
                if (held == self->_catalog.end()) {
                    self->_catalog.append(sticker);
                } else {
                    *held = sticker;
                }
                // Default stickers count as owned even when the ownership answer doesn't list
                // them, so they appear in the collection and not in the shop.
                if (sticker.isDefault) {
                    self->_ownedStickers.insert(sticker.id);
                }
                self->CacheManifest(sticker.id, sticker.assetVersion, sticker.manifest);
            }
            self->RenderStickers(true);
            self->SetStatus({}, false);
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (failure && self->Current(request)) {
        self->Failure(failure, [self] { Start(RefreshStickers(self)); });
    }
    // This must be cleared before the restart below, which would otherwise return at its first
    // check.
    self->_loadingStickers = false;
    // The page was left and shown again while this ran: its answer went unused.
    if (self->Alive() && self->_generation != request && self->_page == Pages::Stickers && self->SamePlayer()) {
        Start(RefreshStickers(self));
    }
}

void SocialPopup::FilterStickers(bool showShop) {
    _shop = showShop;
    RenderStickers(true);
}

// With reset the list starts over; without it the next page is added behind the stickers already
// shown. If 20 are shown, mid starts at index 20 of the filtered list.
void SocialPopup::RenderStickers(bool reset) {
    if (reset) {
        _stickerViews.clear();
        _stickerItems.clear();
    }
    QList<StickerDto> list;
    for (const StickerDto& sticker : _catalog) {
        const bool owned = _ownedStickers.contains(sticker.id);
        // The shop leaves out what is already owned, so a sticker is on one tab at most; one that
        // is neither owned nor for sale is on neither.
        if (_shop ? sticker.isForSale && !owned : owned) {
            list.append(sticker);
        }
    }
    for (const StickerDto& sticker : list.mid(_stickerViews.size(), StickersPageSize)) {
        _stickerViews.append(sticker);
        _stickerItems.append(SocialStickerItem::Bind(sticker, _ownedStickers.contains(sticker.id), CanWrite()));
    }
    // Forces a new layout even at an unchanged width, because the items just bound have no price
    // height yet. The rows are set after it so that they carry the measured heights.
    _stickerGridWidth = -1;
    LayoutStickerGrid();
    _stickerRows.Set(_stickerItems);
    _hasMoreStickers = _stickerViews.size() < list.size();
    _stickerHintShown = !_shop && !CanWrite();
    emit stickersChanged();
    SetEmpty(list.isEmpty(), _shop ? NoStickersForSale : NoStickersOwned);
}

void SocialPopup::OnStickerAreaResized(qreal width) {
    _stickerAreaWidth = width;
    LayoutStickerGrid();
    _stickerRows.Set(_stickerItems);
}

// Cells share the width left after the padding and the gaps between columns: three columns have
// two gaps. Collection cells are square, while shop cells add the price block and its gap, so a
// width of 100 and a price height of 23.2 give a height of 127.2.
void SocialPopup::LayoutStickerGrid() {
    const int columns = _shop ? ShopColumns : CollectionColumns;
    const qreal width =
        std::max<qreal>(1, (_stickerAreaWidth - StickerPadding - StickerSpacing * (columns - 1)) / columns);
    if (Approximately(width, _stickerGridWidth) && _stickerColumns == columns) {
        return;
    }
    _stickerGridWidth = width;
    _stickerColumns = columns;
    const SocialStickerItem::TextMeasure& measure = _measure ? _measure : MeasureLabel;
    qreal priceHeight = 0;
    if (_shop) {
        priceHeight = _stickerItems.isEmpty() ? DefaultPriceHeight : 0;
        // The tallest price block sets the height for the whole grid, so that the cells stay
        // equal.
        for (const SocialStickerItem& item : _stickerItems) {
            priceHeight = std::max(priceHeight, item.RequiredPriceHeight(width, measure));
        }
    }
    _stickerCellWidth = width;
    _stickerCellHeight = _shop ? width + priceHeight + ShopCellGap : width;
    for (SocialStickerItem& item : _stickerItems) {
        item.SetPriceHeight(priceHeight, width, measure);
    }
    emit stickerGridChanged();
}

void SocialPopup::OnStickerClicked(int row) {
    if (row >= 0 && row < _stickerViews.size() && _stickerItems.at(row).interactable) {
        // A copy, because RenderStickers clears _stickerViews and would leave a reference
        // dangling.
        const StickerDto sticker = _stickerViews.at(row);
        ChooseSticker(sticker, _ownedStickers.contains(sticker.id));
    }
}

void SocialPopup::ChooseSticker(const StickerDto& item, bool owned) {
    if (owned) {
        Start(SendSticker(this, item));
        return;
    }
    // The id is kept by sticker code, so opening the popup again for the same sticker reuses it.
    // It is dropped when the popup's callback runs, and the next purchase gets a new one.
    QString& purchaseId = _purchaseIds[item.code];
    if (purchaseId.isEmpty()) {
        purchaseId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    const QPointer<SocialPopup> self(this);
    PopupManager::Show<SocialPurchasePopup>(*_api, item, purchaseId, [self, code = item.code] {
        if (self && self->Alive()) {
            self->_purchaseIds.remove(code);
            Start(RefreshStickers(self));
        }
    });
}

Task<> SocialPopup::SendSticker(QPointer<SocialPopup> self, StickerDto sticker) {
    if (!self->CanWrite() || !sticker.canSend) {
        co_return;
    }
    // Held across the wait, so that the message stays with the room it was written for even if
    // another room is opened. Only if this state is still the current one does the popup go back
    // to the chat.
    const std::shared_ptr<ChatRoomState> state = self->_state;
    const MessageDto message{
        .roomId = self->_room->id,
        .clientMessageId = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .authorPlayerId = self->_accountId,
        .authorName = u"شما"_s,
        .kind = u"sticker"_s,
        .stickerId = sticker.id,
        .assetVersion = sticker.assetVersion,
        .replyToId = self->_replyTarget ? std::optional(self->_replyTarget->id) : std::nullopt,
    };
    if (!self->Queue(message, *state)) {
        co_return;
    }
    co_await RetrySend(self, message, state);
    if (self && self->Alive() && self->_state == state) {
        co_await OpenRoom(self, self->_room, true);
    }
}
