#pragma once

namespace devserver {

struct Coach;
class DevServer;

/// For a test: the coach's next `count` requests for a presentation are refused, whatever they ask.
void RefusePresentations(DevServer& server, const Coach& coach, int count = 1);

} // namespace devserver
