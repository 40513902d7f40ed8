/*
 * Sets one 503 override on the purchase route for each failure asked for; a count of 0 sets none.
 */
#include "devserver/vendor/VendorSeed.h"

#include "devserver/DevServer.h"

namespace devserver {

void FailStoreRegistrations(DevServer& server, int count) {
    for (int failure = 0; failure < count; ++failure) {
        server.Override(u"POST"_s, u"/vendor/store/purchases"_s, ErrorResponse({503, u"store_unavailable"_s}));
    }
}

} // namespace devserver
