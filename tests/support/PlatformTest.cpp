/*
 * Cancels the flows before the services are cleared, so that a flow is not left running without
 * the services it uses.
 */
#include "support/PlatformTest.h"

#include "foundation/services/ServiceLocator.h"

void PlatformTest::TearDown() {
    application.CancelFlows();
    ServiceLocator::Clear();
}
