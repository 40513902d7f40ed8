#pragma once

namespace devserver {

class DevServer;

/// For a test: the next `count` registrations of a payment answer 503 and keep nothing, so the store takes no payment.
void FailStoreRegistrations(DevServer& server, int count = 1);

} // namespace devserver
