/*
 * Turns a list of offers into the label, the countdown text and the visibility of one button.
 * SetOffers replaces the list and the press callback together, and Tick, called from there and
 * then by the owner, works out the text for a given time. The view has no timer of its own.
 */
#include "offers/home/LimitedOfferHomeView.h"

#include "foundation/http/ServerClock.h"
#include "shop/service/LimitedOfferPolicy.h"

void LimitedOfferHomeView::SetOffers(QList<LimitedOfferDto> offers, Opener open, Instant now) {
    _offers = std::move(offers);
    _open = std::move(open);
    _label = _offers.size() >= 2 ? u"پیشنهادهای ویژه"_s : u"پیشنهاد ویژه"_s;
    // Tick signals only a change of visibility or countdown text, so the new label needs the
    // signal below in any case.
    Tick(now);
    emit changed();
}

bool LimitedOfferHomeView::Tick(Instant now) {
    const std::optional<LimitedOfferDto> featured = GetFeaturedOffer(now);
    const QString prefix = _offers.size() >= 2 ? u"پایان پیشنهاد بعدی: "_s : u"تا پایان: "_s;
    QString timerText =
        featured ? prefix + LimitedOfferPolicy::FormatRemainingForRtl(featured->expiresAt, now) : QString();
    if (featured.has_value() != _isShown || timerText != _timerText) {
        _isShown = featured.has_value();
        _timerText = std::move(timerText);
        emit changed();
    }
    // Looks at the whole list, not just the featured offer, since one that ends later may have
    // become unavailable too.
    return std::ranges::any_of(_offers, [now](const LimitedOfferDto& offer) {
        return !LimitedOfferPolicy::IsAvailableForPurchase(offer, now);
    });
}

std::optional<LimitedOfferDto> LimitedOfferHomeView::GetFeaturedOffer(Instant now) const {
    const LimitedOfferDto* featured = nullptr;
    for (const LimitedOfferDto& offer : _offers) {
        if (LimitedOfferPolicy::IsAvailableForPurchase(offer, now) &&
            (!featured || offer.expiresAt < featured->expiresAt)) {
            featured = &offer;
        }
    }
    return featured ? std::optional(*featured) : std::nullopt;
}

void LimitedOfferHomeView::Open() {
    // Chosen again at the press, because the featured offer may have ended since the last tick.
    if (const std::optional<LimitedOfferDto> featured = GetFeaturedOffer(ServerClock::UtcNow()); featured && _open) {
        _open(*featured);
    }
}
