/*
 * Buys one sticker when the dialog is confirmed and then brings the wallet up to date. Setup
 * stores the offer and the request id, and each press starts Buy, which turns away a press while a
 * purchase runs or after one succeeded. Success closes the dialog with the callback; failure
 * leaves it open with a new caption on the button. After a price change the next press closes it
 * instead of buying.
 */
#include "chat/widgets/SocialPurchasePopup.h"

#include "chat/widgets/SocialPresentation.h"
#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/wallet/WalletAnalytics.h"

namespace {

const QString BuyOnceText =
    u"یک بار بخر؛ در همهٔ لیگ‌ها برای همیشه داشته باش."_s;
const QString ConfirmCaption = u"تأیید خرید"_s;
const QString RetryCaption = u"تلاش دوباره"_s;
const QString CheckPriceCaption = u"بررسی قیمت تازه"_s;
const QString BuyingText = u"در حال خرید…"_s;
const QString BoughtText = u"استیکر به مجموعه‌ات اضافه شد."_s;
const QString PriceChangedText =
    u"قیمت این استیکر تغییر کرده است. بدون تأیید دوباره خرید نمی‌شود."_s;

// Needs a set pointer, as rethrowing a null one is undefined; Buy asks only once it has a failure.
bool IsPriceChanged(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SocialApiException& refusal) {
        return refusal.Code() == u"price_changed";
    } catch (...) {
        return false;
    }
}

} // namespace

void SocialPurchasePopup::Setup(SocialApiClient& client, const StickerDto& item, const QString& stableId,
                                Action<> purchased) {
    _api = &client;
    _sticker = item;
    _requestId = stableId;
    _purchased = std::move(purchased);
    _price = SocialPresentation::Price(item.price.value_or(0), item.currencyCode);
    _oldPrice = item.originalPrice ? SocialPresentation::Price(*item.originalPrice, item.currencyCode) : QString();
    _discount = item.discountPercent ? SocialPresentation::Count(*item.discountPercent) + u"٪ تخفیف"_s : QString();
    SetHeading(item.name, BuyOnceText);
    SetConfirmLabel(ConfirmCaption);
}

void SocialPurchasePopup::OnConfirmClicked() {
    Start(Buy(this));
}

// The dialog may be destroyed while the request is out, so it is held by a QPointer and tested
// again after the wait.
Task<> SocialPurchasePopup::Buy(QPointer<SocialPurchasePopup> self) {
    if (!self || self->_busy || self->_done) {
        co_return;
    }
    // The press after a price change sends no request: it closes the dialog and passes on the same
    // callback that a purchase would.
    if (self->_priceConflict) {
        self->OnClosed(std::exchange(self->_purchased, {}));
        self->Close();
        co_return;
    }
    self->_busy = true;
    emit self->stateChanged();
    self->SetStatus(BuyingText, false);
    // Local copies, because the code after the wait must not depend on the dialog still being
    // there.
    SocialApiClient* const api = self->_api;
    const StickerDto sticker = self->_sticker;
    std::exception_ptr failure;
    try {
        // A retry sends the request id and price version that Setup stored, the same as the first
        // attempt.
        co_await api->PurchaseStickerAsync(sticker.code, self->_requestId, sticker.priceVersion);
        // The balances are read again whether or not the dialog is still there: the header must show what the
        // server now holds.
        Start(RefreshWallet(api, sticker.code, self));
        if (self && self->Alive()) {
            // Set before closing, so a press that arrives while the dialog goes away can't buy
            // again.
            self->_done = true;
            self->SetStatus(BoughtText, false);
            self->OnClosed(std::exchange(self->_purchased, {}));
            self->Close();
        }
    } catch (const std::exception&) {
        // Only stored here; the handling below touches the dialog and must come after the check
        // that it still exists.
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (failure && self->Alive()) {
        if (IsPriceChanged(failure)) {
            self->_priceConflict = true;
            self->SetConfirmLabel(CheckPriceCaption);
            self->SetStatus(PriceChangedText, true);
        } else {
            self->SetConfirmLabel(RetryCaption);
            self->SetStatus(SocialPresentation::Error(failure), true);
        }
    }
    // Cleared after success too, where _done goes on blocking another purchase.
    self->_busy = false;
    emit self->stateChanged();
}

// Takes the code by value, since Buy and its sticker may be gone before the profile arrives. By
// then the sender may be null as well.
Task<> SocialPurchasePopup::RefreshWallet(SocialApiClient* api, QString code, QPointer<SocialPurchasePopup> sender) {
    try {
        const PlayerProfileDto profile = co_await api->GetPlayerProfileAsync();
        WalletAnalytics::Apply(profile.wallet, AnalyticsResourceItemTypes::Shop, sender.data(), code);
    } catch (const std::exception&) {
        // The purchase stands; the header catches up with the next profile.
    }
}

void SocialPurchasePopup::SetConfirmLabel(const QString& label) {
    _confirmLabel = label;
    emit stateChanged();
}
