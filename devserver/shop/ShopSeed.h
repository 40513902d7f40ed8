#pragma once

namespace devserver {

class DevServer;

/// For a test: the next `count` verifications of a store purchase answer 503 and credit nothing.
void FailVerifications(DevServer& server, int count = 1);

} // namespace devserver
