/*
 * Builds the offers' widget for a slot name and hands its ownership to the caller; an unknown name
 * gives null.
 */
#include "offers/OfferSlots.h"

#include "offers/home/LimitedOfferHomeButton.h"
#include "offers/shop/LimitedOffersSection.h"

std::unique_ptr<QObject> OfferSlots::Fill(const QString& name) {
    if (name == QLatin1StringView(Home)) {
        return std::make_unique<LimitedOfferHomeButton>();
    }
    if (name == QLatin1StringView(Shop)) {
        return std::make_unique<LimitedOffersSection>();
    }
    return nullptr;
}
