#pragma once

#include "ui/screens/ISlotFiller.h"

/// The offers' places in the screens below them: the home page's button and the shop page's section.
class OfferSlots final : public ISlotFiller {
public:
    static constexpr auto Home = "homeOffers";
    static constexpr auto Shop = "shopOffers";

    std::unique_ptr<QObject> Fill(const QString& name) override;
};
