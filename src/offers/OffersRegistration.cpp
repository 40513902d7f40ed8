#include "offers/OffersRegistration.h"

void RegisterOffers() {}
