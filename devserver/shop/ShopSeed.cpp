/*
 * Registers one 503 override of the verify route per failure; a count below one registers none.
 */
#include "devserver/shop/ShopSeed.h"

#include "devserver/DevServer.h"

namespace devserver {

void FailVerifications(DevServer& server, int count) {
    for (int failure = 0; failure < count; ++failure) {
        server.Override(u"POST"_s, u"/iap/verify"_s, ErrorResponse({503, u"internal_error"_s}));
    }
}

} // namespace devserver
