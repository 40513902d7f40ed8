/*
 * Puts the offers' services into the locator and adds the two offer widgets to the feature slots.
 * The order counts, because a service that looks up another in its constructor finds only what is
 * registered by then.
 */
#include "offers/OffersRegistration.h"

#include "offers/detection/ContextualOfferDetector.h"
#include "offers/home/LimitedOfferHomeButton.h"
#include "offers/notifications/ContextualOfferNotificationScheduler.h"
#include "offers/popup/OfferPurchases.h"
#include "offers/queue/OfferPresentationCoordinator.h"
#include "offers/queue/ShortfallOffers.h"
#include "offers/service/ContextualOfferService.h"
#include "offers/shop/LimitedOffersSection.h"
#include "ui/screens/FeatureSlots.h"

void RegisterOffers() {
    // Before everything that listens to the popups it opens.
    ServiceLocator::Register<OfferPresentationCoordinator, IOfferPopupQueue>(
        std::make_unique<OfferPresentationCoordinator>());
    ServiceLocator::Register<ContextualOfferService, IContextualOfferService>(
        std::make_unique<ContextualOfferService>());
    ServiceLocator::Register(std::make_unique<OfferPurchases>());
    ServiceLocator::Register<IShortfallOffers>(std::make_unique<ShortfallOffers>());
    ServiceLocator::Register<ContextualOfferNotificationScheduler, IContextualOfferNotificationScheduler>(
        std::make_unique<ContextualOfferNotificationScheduler>());
    // The detector's constructor looks up the presentation coordinator to hear which popups open.
    // Registered before it, the detector would find none and miss the popups that other code
    // opens.
    ServiceLocator::Register<ContextualOfferDetector, IContextualOfferDetector>(
        std::make_unique<ContextualOfferDetector>());
    auto& places = ServiceLocator::Find<FeatureSlots>();
    // The names have to equal OfferSlots::Home and OfferSlots::Shop.
    places.Add<LimitedOfferHomeButton>(u"homeOffers"_s);
    places.Add<LimitedOffersSection>(u"shopOffers"_s);
}
