#include "shop/purchases/IapVerificationService.h"

#include "foundation/http/Api.h"

#include <exception>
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
    std::optional<VerifyIapPurchaseResultDto> answer;
    std::exception_ptr refusal;
    try {
        // The body holds the store's purchase token, which is as good as the payment.
        answer = co_await Api::Fetch<std::optional<VerifyIapPurchaseResultDto>>(
            {.method = u"POST"_s,
             .path = u"/api/v1/player/shop/packages/"_s + Api::Segment(packageCode) + u"/iap/verify"_s,
             .fallback = Fallback,
             .body = Json::Serialize(request),
             .isRedacted = true});
    } catch (const ApiError&) {
        refusal = std::current_exception();
    }
    // A caller that has gone by the time the answer comes hears of that first, whatever the answer says.
    ThrowIfCancelled(token);
    if (refusal) {
        std::rethrow_exception(refusal);
    }
    if (!answer || !answer->profile || !answer->profile->wallet || !answer->profile->wallet->entries) {
        throw std::runtime_error("Verified purchase response has no authoritative wallet.");
    }
    co_return *answer;
}
