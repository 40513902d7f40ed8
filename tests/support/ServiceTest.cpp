/*
 * Puts an event service and an HttpManager into the locator for each test.
 */
#include "support/ServiceTest.h"

#include "foundation/http/HttpManager.h"

ServiceTest::ServiceTest() {
    Register<EventService>();
    ServiceLocator::Register(std::make_unique<HttpManager>(u"http://server"_s, 10));
}
