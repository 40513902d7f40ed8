#include "offers/shop/LimitedOffersSection.h"

#include "offers/popup/OfferDestinationNavigation.h"
#include "offers/service/OfferCopy.h"
#include "shop/result/PurchaseResultPopup.h"
#include "ui/popups/PopupManager.h"

#include <memory>

namespace {

QString Message(const IapPurchaseFlowResult& result) {
    if (result.IsSuccess()) {
        return result.verified
                   ? u"خرید با موفقیت انجام شد!"_s
                   : u"خرید ثبت شد و پس از تایید به حساب شما اعمال می‌شود."_s;
    }
    return result.errorMessage.isNull() ? u"خرید ناموفق بود"_s : result.errorMessage;
}

} // namespace

void LimitedOffersSection::ShowResult(const IapPurchaseFlowResult& result,
                                      const std::optional<LimitedOfferDto>& offer) {
    const bool success = result.IsSuccess();
    if (!offer) {
        PopupManager::Show<PurchaseResultPopup>(success, QString(), Message(result), u"باشه"_s);
        return;
    }
    if (!offer->contextualOffer) {
        PopupManager::Show<PurchaseResultPopup>(success, offer->name, Message(result), u"باشه"_s);
        return;
    }
    const QString message = Message(result) + u"\nادامهٔ اقدام را خودت انتخاب کن."_s;
    if (!result.verified) {
        PopupManager::Show<PurchaseResultPopup>(success, offer->name, message, u"باشه"_s);
        return;
    }
    // Only its button leads on; a tap beside it just closes.
    const auto confirmed = std::make_shared<bool>(false);
    auto* popup = PopupManager::Show<PurchaseResultPopup>(
        success, offer->name, message, OfferCopy::DestinationLabel(offer->contextualOffer->destination),
        [confirmed] { *confirmed = true; });
    if (popup) {
        popup->OnClosed([confirmed, contextual = offer->contextualOffer] {
            if (*confirmed) {
                OfferDestinationNavigation::Open(contextual);
            }
        });
    }
}
