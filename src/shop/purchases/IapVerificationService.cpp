#include "shop/purchases/IapVerificationService.h"

#include "foundation/http/Api.h"

#include <stdexcept>

namespace {

const QString Fallback = u"تایید خرید درون‌برنامه‌ای با خطا مواجه شد"_s;

std::optional<QString> UnlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

Task<VerifyIapPurchaseResultDto> IapVerificationService::VerifyAsync(IapPurchaseReceipt receipt, QString packageCode,
                                                                     CancellationToken token) {
    const VerifyIapPurchaseRequestDto request{.store = IapStoreNames::ForVerification(receipt.store),
                                              .orderId = UnlessEmpty(receipt.orderId),
                                              .purchaseToken = UnlessEmpty(receipt.purchaseToken)};
    // The body holds the store's purchase token, which is as good as the payment.
    std::optional<VerifyIapPurchaseResultDto> answer = co_await Api::Fetch<std::optional<VerifyIapPurchaseResultDto>>(
        {.method = u"POST"_s,
         .path = u"/api/v1/player/shop/packages/"_s + Api::Segment(packageCode) + u"/iap/verify"_s,
         .fallback = Fallback,
         .body = Json::Serialize(request),
         .isRedacted = true});
    ThrowIfCancelled(token);
    if (!answer || !answer->profile || !answer->profile->wallet || !answer->profile->wallet->entries) {
        throw std::runtime_error("Verified purchase response has no authoritative wallet.");
    }
    co_return *answer;
}
