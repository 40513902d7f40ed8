/*
 * Sends the shop's requests through Api and keeps the one list of limited offers. The package and
 * avatar calls only pass on a request and its callbacks. Limited offers come in through
 * FetchLimitedOffers, pass the filter in ReplaceLimitedOffers, and are pruned again before
 * ActiveLimitedOffers or PrimaryLimitedOffer hands them out; limitedOffersChanged tells listeners
 * of changes. Gift codes and offer purchases run as coroutines that take their arguments by value,
 * so the caller's own may go while they wait.
 */
#include "shop/service/ShopService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/http/ServerClock.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "shop/purchases/IapService.h"
#include "shop/service/IContextualOfferService.h"
#include "shop/service/LimitedOfferPolicy.h"

#include <stdexcept>

namespace {

const QString ShopPath = u"/api/v1/player/shop"_s;

struct CurrencyBody {
    QString currencyCode;

    // Both parameters are auto, so the same function can serve a const body and a mutable one. The
    // string is the field's name in the JSON.
    static void Fields(auto& field, auto& self) { field("currency_code", self.currencyCode); }
};

struct GiftCodeBody {
    QString code;

    static void Fields(auto& field, auto& self) { field("code", self.code); }
};

const QString RedeemingText = u"در حال بررسی کد هدیه؛ لطفاً صبر کنید"_s;
const QString NoCodeText = u"کد هدیه را وارد کنید"_s;
const QString RedeemFallback = u"خطا در دریافت هدیه؛ دوباره تلاش کنید"_s;
/// The server may have taken the code all the same.
const QString RedeemUnreadableText = u"دریافت نتیجهٔ کد هدیه ناموفق بود؛ اتصال را بررسی و دوباره تلاش کنید"_s;
const QString LimitedOffersFallback = u"خطا در دریافت پیشنهادهای ویژه"_s;

const QString GiftCodeItemId = u"gift_code"_s;

} // namespace

void ShopService::GetShopPackages(Callback<std::optional<ShopPackagesResponseDto>> callback,
                                  FailureCallback onFailure) {
    Api::Get(ShopPath + u"/packages"_s, u"خطا در دریافت بسته‌های فروشگاه"_s,
             std::move(callback), std::move(onFailure));
}

void ShopService::GetAvatarShop(Callback<std::optional<AvatarShopDto>> callback, FailureCallback onFailure) {
    Api::Get(ShopPath + u"/avatars"_s, u"خطا در دریافت فروشگاه آواتار"_s, std::move(callback), std::move(onFailure));
}

void ShopService::PurchaseAvatarPackage(const QString& packageCode,
                                        Callback<std::optional<PurchaseAvatarShopResultDto>> callback,
                                        FailureCallback onFailure) {
    Api::Post(ShopPath + u"/avatars/"_s + Api::Segment(packageCode) + u"/purchase"_s, u"خطا در خرید بسته آواتار"_s,
              std::move(callback), std::move(onFailure));
}

void ShopService::SelectAvatar(const QString& currencyCode, Callback<std::optional<SelectAvatarResultDto>> callback,
                               FailureCallback onFailure) {
    // The avatar is set on the player, outside ShopPath, so the path is written out in full.
    Api::Send(
        {u"PUT"_s, u"/api/v1/player/avatar"_s, u"خطا در انتخاب آواتار"_s, Json::Serialize(CurrencyBody{currencyCode})},
        std::move(callback), std::move(onFailure));
}

void ShopService::RedeemGiftCode(const QString& code, Callback<RedeemGiftCodeDto> callback, FailureCallback onFailure) {
    // Checked before the code itself, so while one redemption runs a second call gets the busy
    // text, even with an empty code.
    if (_isRedeemingGiftCode) {
        onFailure({.message = RedeemingText});
        return;
    }
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) {
        onFailure({.message = NoCodeText});
        return;
    }
    // Raised only after both checks, because Redeem is what lowers it: raised before the empty
    // check, a blank code would leave every later one refused.
    _isRedeemingGiftCode = true;
    Start(Redeem(trimmed, std::move(callback), std::move(onFailure)));
}

Task<> ShopService::Redeem(QString code, Callback<RedeemGiftCodeDto> callback, FailureCallback onFailure) {
    std::optional<RedeemGiftCodeDto> redeemed;
    std::optional<ApiFailure> failure;
    // Holds redeemed by reference, which works because both live in this coroutine's frame and
    // stay there across the co_await.
    const auto apply = [this, &redeemed](const RedeemGiftCodeDto& answer) {
        // Each part is checked before the wallet is touched, so an incomplete answer applies
        // nothing.
        if (!answer.wallet || !answer.wallet->entries || !answer.rewardPackage || !answer.rewardPackage->items) {
            throw std::runtime_error("Gift-code response is missing wallet or rewards.");
        }
        WalletAnalytics::ApplyRewards(answer.wallet, *answer.rewardPackage->items, AnalyticsResourceItemTypes::Shop,
                                      this, GiftCodeItemId);
        redeemed = answer;
    };
    // The code is as good as money: it stays out of the log.
    try {
        co_await Api::Read<RedeemGiftCodeDto>({.method = u"POST"_s,
                                               .path = Api::FootballPath(u"/gift-codes/redeem"_s),
                                               .fallback = RedeemFallback,
                                               .body = Json::Serialize(GiftCodeBody{code}),
                                               .isRedacted = true},
                                              &Json::Parse<RedeemGiftCodeDto>, apply);
    } catch (const ApiError& error) {
        failure = error.Failure();
        // A refusal keeps the message that it came with. Without one the outcome is unknown, so
        // the text speaks of an unread result and not of a bad code.
        if (!failure->refusal) {
            failure->message = RedeemUnreadableText;
        }
    }
    // Lowered before the callbacks, so that either of them may start the next redemption at once.
    _isRedeemingGiftCode = false;
    if (failure) {
        onFailure(*failure);
    } else {
        callback(*redeemed);
    }
}

SharedTask<QList<LimitedOfferDto>> ShopService::RefreshLimitedOffersAsync() {
    // A finished request is replaced by a new one; one still running is handed to the new caller
    // as well. Two calls in a row while the first read is waiting therefore cause one request, and
    // both end with the same list.
    if (!_limitedOffersRequest || _limitedOffersRequest->IsCompleted()) {
        _limitedOffersRequest.emplace(FetchLimitedOffers());
    }
    return *_limitedOffersRequest;
}

Task<QList<LimitedOfferDto>> ShopService::FetchLimitedOffers() {
    try {
        const std::optional<LimitedOffersResponseDto> answer =
            co_await Api::Fetch<std::optional<LimitedOffersResponseDto>>(
                {u"GET"_s, ShopPath + u"/limited-offers"_s, LimitedOffersFallback});
        // The clock is set first, so the filter below judges the offers by the server time that
        // came with them.
        if (answer && answer->serverTime) {
            ServerClock::Sync(*answer->serverTime);
        }
        // An answer without a document empties the list. Only an ApiError, handled below, keeps
        // the old offers.
        ReplaceLimitedOffers(answer ? answer->offers : QList<LimitedOfferDto>(), ServerClock::UtcNow());
    } catch (const ApiError& error) {
        Log::Warning(u"[ShopService] Limited offers refresh failed: "_s + error.Failure().message);
        PruneExpiredLimitedOffers();
    }
    // A copy, so the result stays as it was at this moment even if an offer is hidden or expires
    // later.
    QList<LimitedOfferDto> offers = _limitedOffers;
    co_return offers;
}

// The reference is to the member itself, so its contents change with the next prune, hide or
// refresh: copy the list to keep it. Pruning may emit limitedOffersChanged before this returns.
const QList<LimitedOfferDto>& ShopService::ActiveLimitedOffers() {
    PruneExpiredLimitedOffers();
    return _limitedOffers;
}

// The list is already sorted by ReplaceLimitedOffers, and removals keep the order, so the first
// element is the answer. The caller gets a copy.
std::optional<LimitedOfferDto> ShopService::PrimaryLimitedOffer() {
    PruneExpiredLimitedOffers();
    return _limitedOffers.isEmpty() ? std::nullopt : std::optional(_limitedOffers.first());
}

void ShopService::ReplaceLimitedOffers(const QList<LimitedOfferDto>& offers, Instant now) {
    // The hidden codes go into the filter, otherwise the next refresh would bring back an offer
    // that was just bought.
    _limitedOffers = LimitedOfferPolicy::FilterAndSort(offers, now, _hiddenLimitedOfferCodes);
    emit limitedOffersChanged();
}

void ShopService::PruneExpiredLimitedOffers() {
    // The time is read once, so that one pass judges all offers by the same moment.
    const Instant now = ServerClock::UtcNow();
    if (_limitedOffers.removeIf(
            [now](const LimitedOfferDto& offer) { return !LimitedOfferPolicy::IsActive(offer, now); }) > 0) {
        emit limitedOffersChanged();
    }
}

void ShopService::HideLimitedOffer(const QString& code) {
    // Only the blank test trims. The code is stored and compared exactly as given, so "a1" doesn't
    // hide "A1".
    if (code.trimmed().isEmpty()) {
        return;
    }
    _hiddenLimitedOfferCodes.insert(code);
    if (_limitedOffers.removeIf([&code](const LimitedOfferDto& offer) { return offer.code == code; }) > 0) {
        emit limitedOffersChanged();
    }
}

Task<IapPurchaseFlowResult> ShopService::PurchaseLimitedOfferAsync(LimitedOfferDto offer, CancellationToken token) {
    // Taken before the wait, and checked before the analytics event, so an offer that can't be
    // bought isn't counted as a purchase begun. A missing price is reported as 0.
    const QString productId = offer.IapProductId();
    if (productId.trimmed().isEmpty()) {
        IapPurchaseFlowResult incomplete{.errorMessage = u"اطلاعات خرید این پیشنهاد کامل نیست."_s};
        co_return incomplete;
    }
    // A card of a contextual offer counts as a limited offer here too.
    Analytics::Track(AnalyticsEvents::PurchaseInitiated(productId, offer.code, ShopPackageTypes::LimitedOffer,
                                                        offer.price.value_or(0)));
    IapPurchaseFlowResult result = co_await ServiceLocator::Find<IapService>().PurchaseAsync(
        productId, offer.code, std::move(token), OfferPurchaseMetadata::From(offer));
    if (result.IsSuccess()) {
        HideLimitedOffer(offer.code);
        // The service is looked up with TryFind because it is optional here. It is told only about
        // an offer that carries contextual data, while HideLimitedOffer above runs for every
        // successful purchase.
        auto* contextualOffers = ServiceLocator::TryFind<IContextualOfferService>();
        if (offer.contextualOffer && contextualOffers) {
            contextualOffers->HidePurchased(offer.code);
        }
    }
    co_return result;
}
