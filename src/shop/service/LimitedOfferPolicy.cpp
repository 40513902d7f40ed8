/*
 * Judges offers and formats their countdowns against a `now` that the caller passes in, so one
 * instant can serve a whole list. A purchase check goes by the contextual offer when the card
 * carries one, and by the card's own fields otherwise.
 */
#include "shop/service/LimitedOfferPolicy.h"

#include "foundation/text/ReverseFields.h"

namespace {

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The end is excluded: at the very instant of expiry the offer is over.
bool IsWithin(Instant start, Instant end, Instant now) {
    return start <= now && now < end;
}

// The card's code and product must both equal the offer's, so a card can't be bought on the
// strength of another pack's offer. A valid reminder fails here, since it sells nothing.
bool IsAvailableContextualOffer(const LimitedOfferDto& card, const ContextualOfferDto& offer, Instant now) {
    return card.packageType == ShopPackageTypes::ContextualOffer && offer.IsValid() && offer.kind == u"iap" &&
           card.code == offer.packageCode && card.IapProductId() == offer.iapProductId &&
           IsWithin(offer.startedAt, offer.expiresAt, now);
}

} // namespace

bool LimitedOfferPolicy::IsActive(const LimitedOfferDto& offer, Instant now) {
    return offer.packageType == ShopPackageTypes::LimitedOffer && !IsBlank(offer.code) &&
           !IsBlank(offer.IapProductId()) && IsWithin(offer.startsAt, offer.expiresAt, now);
}

bool LimitedOfferPolicy::IsAvailableForPurchase(const LimitedOfferDto& offer, Instant now) {
    // An expired contextual offer isn't rescued by the card's own window, which isn't read in that
    // case.
    return offer.contextualOffer ? IsAvailableContextualOffer(offer, *offer.contextualOffer, now)
                                 : IsActive(offer, now);
}

QList<LimitedOfferDto> LimitedOfferPolicy::FilterAndSort(const QList<LimitedOfferDto>& offers, Instant now,
                                                         const QSet<QString>& hiddenCodes) {
    QList<LimitedOfferDto> kept;
    for (const LimitedOfferDto& offer : offers) {
        if (IsActive(offer, now) && !hiddenCodes.contains(offer.code)) {
            kept.append(offer);
        }
    }
    // QString compares its UTF-16 units, so capitals come before small letters.
    std::ranges::stable_sort(kept, [](const LimitedOfferDto& left, const LimitedOfferDto& right) {
        // Compares field by field: sort order 1 comes before 2 whatever the expiries, and the code
        // matters only when both others are equal. Full ties keep the order they came in.
        return std::tie(left.sortOrder, left.expiresAt, left.code) <
               std::tie(right.sortOrder, right.expiresAt, right.code);
    });
    return kept;
}

QString LimitedOfferPolicy::FormatRemaining(Instant expiresAt, Instant now) {
    // Clamped to zero before the split, so a passed expiry gives "00:00:00" rather than negative
    // fields.
    const qint64 seconds = std::chrono::floor<std::chrono::seconds>(std::max(expiresAt - now, TimeSpan())).count();
    // The width of 2 is a minimum: 93,784 seconds give "26:03:04", and 360,000 give "100:00:00".
    return u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QChar(u'0'))
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString LimitedOfferPolicy::FormatRemainingForRtl(Instant expiresAt, Instant now) {
    // "26:03:04" becomes "04:03:26"; only the fields change places, not the digits within them.
    return ReverseFields(FormatRemaining(expiresAt, now), u':');
}
