/*
 * Checks that server time follows the device until a readable time arrives, then runs on from the
 * latest anchor.
 */
#include "foundation/http/ServerClock.h"

#include "support/PlatformTest.h"

namespace {

using ServerClockTest = PlatformTest;

TEST_F(ServerClockTest, FollowsTheDeviceUntilAReadableTimeArrives) {
    {
        // A sync made in an earlier run must not carry over.
        const Application earlierRun;
        ServerClock::Sync(Instant());
    }
    ServerClock::SyncFromHeader({});
    ServerClock::SyncFromHeader(u"soon"_s);
    EXPECT_FALSE(ServerClock::IsSynced());
    EXPECT_EQ(ServerClock::UtcNow(), Clock::UtcNow());
}

TEST_F(ServerClockTest, RunsOnFromTheLatestAnchorWhateverTheDeviceSays) {
    clock.Advance(1h);
    // This is midnight UTC, so 90 seconds later the clock reads 00:01:30, whatever the device's
    // wall clock was set to.
    ServerClock::SyncFromHeader(u"2030-01-01T03:30:00+03:30"_s);
    clock.Advance(90s);
    clock.SetWallClock(Instant());
    EXPECT_EQ(ServerClock::UtcNow().ToString(), u"2030-01-01T00:01:30Z"_s);

    // An earlier time still replaces the anchor, and without an offset it is read as UTC.
    ServerClock::SyncFromHeader(u"2029-01-01T00:00:10"_s);
    EXPECT_EQ(ServerClock::Until(*Instant::Parse(u"2029-01-01"_s)), -10s);
}

} // namespace
