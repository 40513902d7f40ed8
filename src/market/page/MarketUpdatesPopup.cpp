/*
 * Turns the market's updates into rows of text, icon and colour, and tells its caller once that
 * they have been seen. Setup fills the rows and keeps the caller's action. The start of closing
 * and the destructor both lead to Acknowledge, and a flag lets the first of them through.
 */
#include "market/page/MarketUpdatesPopup.h"

#include "foundation/text/Isolation.h"
#include "market/format/TransferMarketFormat.h"

using namespace MarketUpdateKinds;

namespace {

// The theme's green, amber and blue.
constexpr QColor Gain{94, 158, 34};
constexpr QColor Refund{242, 176, 30};
constexpr QColor Ended{43, 127, 208};

} // namespace

// The icon and tone are chosen here and the words in Text, both by kind, so a new kind needs a
// case in each. A kind without a case gets the swap icon in the blue tone.
MarketUpdateRow MarketUpdateRow::Of(const MarketUpdateDto& update) {
    const auto [icon, tone] = [&update]() -> std::pair<QString, QColor> {
        if (update.kind == ListingSold) {
            return {u"cash-plus"_s, Gain};
        }
        if (update.kind == OfferWon) {
            return {u"account-plus"_s, Gain};
        }
        if (update.kind == OfferRejected || update.kind == OfferExpired) {
            return {u"cash-refund"_s, Refund};
        }
        if (update.kind == ListingExpired || update.kind == ListingCancelled) {
            return {u"timer-off-outline"_s, Ended};
        }
        return {u"swap-horizontal-bold"_s, Ended};
    }();
    return {MarketUpdatesPopup::Text(update), icon, tone};
}

MarketUpdatesPopup::MarketUpdatesPopup() {
    connect(this, &Popup::closingStarted, this, &MarketUpdatesPopup::Acknowledge);
}

MarketUpdatesPopup::~MarketUpdatesPopup() {
    // Covers a popup destroyed without having begun to close. After a normal close the flag makes
    // this do nothing.
    Acknowledge();
}

void MarketUpdatesPopup::Setup(const QList<MarketUpdateDto>& updates, Action<> onAck) {
    _onAck = std::move(onAck);
    QList<MarketUpdateRow> rows;
    for (const MarketUpdateDto& update : updates) {
        rows.append(MarketUpdateRow::Of(update));
    }
    _rows.Set(std::move(rows));
}

QString MarketUpdatesPopup::Text(const MarketUpdateDto& update) {
    const QString player = Isolated(update.playerName);
    const auto amount = [&update](qint64 raw) { return TransferMarketFormat::Amount(raw, update.currency); };
    if (update.kind == ListingSold) {
        // The four values are filled in one pass, so a percent sign and digit inside a player's
        // name are not taken for a placeholder. The last amount is the update's own resourceDelta,
        // not worked out here from price and fee.
        return u"«%1» به قیمت %2 فروخته شد (کارمزد %3) — دریافتی تو: %4"_s.arg(
            player, amount(update.amount), amount(update.feeAmount), amount(update.resourceDelta));
    }
    if (update.kind == ListingExpired) {
        return u"آگهی «%1» منقضی شد — به تیمت برگشت"_s.arg(player);
    }
    if (update.kind == ListingCancelled) {
        return u"آگهی «%1» بسته شد"_s.arg(player);
    }
    if (update.kind == OfferWon) {
        return u"«%1» رو با %2 بردی — روی نیمکت تیمته"_s.arg(player, amount(update.amount));
    }
    if (update.kind == OfferRejected) {
        // The amount comes first here and the player second, the reverse of the other lines that
        // have both.
        return u"پیشنهاد %1 تو برای «%2» رد شد — مبلغ برگشت داده شد"_s.arg(amount(update.amount), player);
    }
    if (update.kind == OfferExpired) {
        return u"پیشنهادت برای «%1» منقضی شد — %2 برگشت داده شد"_s.arg(player, amount(update.amount));
    }
    return player;
}

void MarketUpdatesPopup::Acknowledge() {
    // The flag is set before the action runs, so an action that leads back here cannot run twice.
    // It is set even when there is no action, so Setup has to come before the popup closes.
    if (!std::exchange(_acked, true) && _onAck) {
        _onAck();
    }
}
