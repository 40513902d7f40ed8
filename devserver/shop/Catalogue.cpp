/*
 * Holds everything that the shops sell: store packs, avatars and limited offers, with the lookups
 * by code. Each list is built on first use and then stays unchanged until the program ends, so
 * references to it and pointers into it can be kept. A lambda in each function fills in what its
 * entries have in common.
 */
#include "devserver/shop/Catalogue.h"

#include "devserver/Literals.h"

namespace devserver {

// Rounds the time down to a whole number of windows since the Unix epoch; the division drops the
// remainder, so it has to come before the multiplication. Windows of 8 hours therefore open at
// 00:00, 08:00 and 16:00 UTC, and 10:30 UTC gives 08:00. All coaches share the same windows. The
// window must not be zero, as it is the divisor.
QDateTime LimitedOffer::StartOfWindow(const QDateTime& now) const {
    const qint64 length = std::chrono::milliseconds(window).count();
    return QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch() / length * length, Qt::UTC);
}

const QList<Pack>& ShopPacks() {
    // Sets the product and the price in toman and leaves the cost in the game's money at 0. The
    // product is what makes IsSoldInStore true and keeps the pack out of the in-game purchase.
    const auto store = [](const char* code, const QString& name, const char* productId, qint64 price, Wallet grants,
                          int sortOrder) {
        return Pack{.code = QString::fromLatin1(code),
                    .name = name,
                    .description = u"بی‌درنگ به کیف پولت اضافه می‌شود"_s,
                    .type = u"iap"_s,
                    .productId = QString::fromLatin1(productId),
                    .price = price,
                    .grants = grants,
                    .sortOrder = sortOrder};
    };
    // The lambda is called on the spot, so that some packs can be adjusted after the common part
    // is filled in and before the list becomes const.
    static const QList<Pack> packs = [&] {
        Pack starter = store("starter_pack", u"بسته شروع"_s, "kickvale.starter", 29'000,
                             {.coins = 1000, .cash = 10'000'000'000}, 0);
        starter.description = u"فقط یک بار، برای شروعی محکم"_s;
        starter.badge = u"ویژه"_s;
        starter.isOneTime = true;
        Pack popular = store("coins_1200", u"۱۲۰۰ سکه"_s, "kickvale.coins.1200", 99'000, {.coins = 1200}, 2);
        popular.badge = u"محبوب"_s;
        Pack discounted = store("coins_3000", u"۳۰۰۰ سکه"_s, "kickvale.coins.3000", 199'000, {.coins = 3000}, 3);
        // The percentage is for show and isn't applied to the price: 20% off 249,000 would be
        // 199,200, and the price is set to 199,000. Change the three numbers together.
        discounted.discountPercent = 20;
        discounted.originalPrice = 249'000;
        // The entries are written in the order of their sortOrder. The last one names no product,
        // so it is paid in the game's money: 300 coins for cash.
        return QList<Pack>{
            starter,
            store("coins_500", u"۵۰۰ سکه"_s, "kickvale.coins.500", 49'000, {.coins = 500}, 1),
            popular,
            discounted,
            store("cash_small", u"بسته ارز کوچک"_s, "kickvale.cash.small", 79'000, {.cash = 5'000'000'000}, 4),
            store("cash_large", u"بسته ارز بزرگ"_s, "kickvale.cash.large", 249'000, {.cash = 20'000'000'000}, 5),
            Pack{.code = u"cash_for_coins"_s,
                 .name = u"ارز با سکه"_s,
                 .description = u"سکه‌هایت را به ارز تبدیل کن"_s,
                 .type = u"currency"_s,
                 .cost = {300, Currency::Coin},
                 .grants = {.cash = 2'000'000'000},
                 .sortOrder = 6},
        };
    }();
    return packs;
}

const QList<Pack>& AvatarPacks() {
    // One name yields two codes: LION becomes the pack code avatar_lion, which a purchase names,
    // and the avatar code AVATAR_LION, which is recorded as owned and equipped. Renaming an entry
    // would cut coaches off from the avatar they have bought.
    const auto avatar = [](const char* code, const QString& name, Price cost, int sortOrder) {
        return Pack{.code = u"avatar_"_s + QString::fromLatin1(code).toLower(),
                    .name = name,
                    .description = u"چهره‌ای تازه برای مربی"_s,
                    .type = u"avatar"_s,
                    .cost = cost,
                    .avatar = u"AVATAR_"_s + QString::fromLatin1(code),
                    .sortOrder = sortOrder};
    };
    static const QList<Pack> packs{
        avatar("FALCON", u"شاهین"_s, {150}, 1),
        avatar("LION", u"شیر"_s, {400}, 2),
        avatar("WOLF", u"گرگ"_s, {3'000'000'000, Currency::Cash}, 3),
    };
    return packs;
}

const QList<LimitedOffer>& LimitedOffers() {
    const auto offer = [](const char* code, const QString& name, const char* productId, qint64 price,
                          qint64 originalPrice, int discountPercent, Wallet grants, int sortOrder,
                          std::chrono::hours window) {
        return LimitedOffer{
            .pack = {.code = QString::fromLatin1(code),
                     .name = name,
                     // None, so that the coach's assistant speaks of the offer and of the time left for it.
                     .type = u"limited_offer"_s,
                     .productId = QString::fromLatin1(productId),
                     .price = price,
                     .originalPrice = originalPrice,
                     .discountPercent = discountPercent,
                     .grants = grants,
                     .sortOrder = sortOrder},
            .packageId = u"package-"_s + QString::fromLatin1(code),
            .window = window,
        };
    };
    // As with the packs, price, original price and percentage are written out separately: 149,000
    // instead of 249,000 is about 40% off, and 59,000 instead of 85,000 about 30%.
    static const QList<LimitedOffer> offers{
        offer("weekend_offer", u"پیشنهاد آخر هفته"_s, "kickvale.offer.weekend", 149'000, 249'000, 40,
              {.coins = 2500, .cash = 15'000'000'000}, 1, 72h),
        offer("night_offer", u"پیشنهاد شبانه"_s, "kickvale.offer.night", 59'000, 85'000, 30,
              {.coins = 800, .cash = 3'000'000'000}, 2, 8h),
    };
    return offers;
}

// The result points into the list that was passed in, so that list has to outlive it; a temporary
// one won't do.
const Pack* FindPack(const QList<Pack>& packs, const QString& code) {
    const auto found = std::ranges::find(packs, code, &Pack::code);
    return found == packs.end() ? nullptr : &*found;
}

// The code sits inside the offer's pack, one level too deep for a plain member pointer, hence the
// lambda.
const LimitedOffer* FindOffer(const QString& code) {
    const QList<LimitedOffer>& offers = LimitedOffers();
    const auto found = std::ranges::find(offers, code, [](const LimitedOffer& offer) { return offer.pack.code; });
    return found == offers.end() ? nullptr : &*found;
}

} // namespace devserver
