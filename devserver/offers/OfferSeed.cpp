/*
 * Adds to the coach's pending refusals, so repeated calls add up.
 */
#include "devserver/offers/OfferSeed.h"

#include "devserver/DevServer.h"

namespace devserver {

void RefusePresentations(DevServer& server, const Coach& coach, int count) {
    server.State().contextualOffers[coach.id].refusals += count;
}

} // namespace devserver
