#include "offers/OffersRegistration.h"

#include "offers/service/ContextualOfferService.h"

void RegisterOffers() {
    ServiceLocator::Register<ContextualOfferService, IContextualOfferService>(
        std::make_unique<ContextualOfferService>());
}
