/*
 * Keeps the server's time by pairing its last known value with a monotonic reading and adding what
 * has elapsed since.
 */
#include "foundation/http/ServerClock.h"

#include "platform/device/Application.h"
#include "platform/time/Clock.h"

#include <QPointer>

namespace {

struct Anchor {
    /// A monotonic reading means nothing outside the run of the game that took it.
    QPointer<Application> run;
    // Both are taken at the same Sync. With 12:00:00 stored at a reading of 100 s, a reading of
    // 130 s gives 12:00:30, even if the device's clock was changed in between.
    Instant serverTime;
    TimeSpan realtime{};
};

Anchor anchor;

} // namespace

bool ServerClock::IsSynced() {
    // The pointer turns null when its Application is destroyed, so a later one starts unsynced.
    return !anchor.run.isNull();
}

Instant ServerClock::UtcNow() {
    return IsSynced() ? anchor.serverTime + (Clock::Monotonic() - anchor.realtime) : Clock::UtcNow();
}

void ServerClock::Sync(Instant serverUtc) {
    anchor = {Application::Instance(), serverUtc, Clock::Monotonic()};
}

void ServerClock::SyncFromHeader(const QString& headerValue) {
    if (const std::optional<Instant> serverUtc = Instant::Parse(headerValue)) {
        Sync(*serverUtc);
    }
}

TimeSpan ServerClock::Until(Instant utcInstant) {
    return utcInstant - UtcNow();
}
