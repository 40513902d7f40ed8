#include "offers/home/LimitedOfferHomeButton.h"

#include "offers/service/ContextualOfferCardAdapter.h"
#include "shop/service/LimitedOfferPolicy.h"

QList<LimitedOfferDto> LimitedOfferHomeButton::CollectOffers(const QList<LimitedOfferDto>& limited,
                                                             const QList<ContextualOfferDto>& contextual, Instant now) {
    QList<LimitedOfferDto> offers;
    const auto place = [&offers](const QString& code) {
        return std::ranges::find(offers, code, &LimitedOfferDto::code);
    };
    for (LimitedOfferDto& offer : LimitedOfferPolicy::FilterAndSort(limited, now)) {
        if (place(offer.code) == offers.end()) {
            offers.append(std::move(offer));
        }
    }
    for (const ContextualOfferDto& offer : contextual) {
        if (offer.startedAt > now || now >= offer.expiresAt) {
            continue;
        }
        if (std::optional<LimitedOfferDto> card = ContextualOfferCardAdapter::Create(offer)) {
            if (const auto held = place(card->code); held != offers.end()) {
                *held = std::move(*card);
            } else {
                offers.append(std::move(*card));
            }
        }
    }
    std::ranges::stable_sort(offers, [](const LimitedOfferDto& left, const LimitedOfferDto& right) {
        return std::tie(left.sortOrder, left.expiresAt, left.code) <
               std::tie(right.sortOrder, right.expiresAt, right.code);
    });
    return offers;
}
