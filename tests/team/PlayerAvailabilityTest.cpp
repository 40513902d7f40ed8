/*
 * Parses small JSON bodies and checks when a player counts as locked, injured, suspended or close
 * to a suspension.
 */
#include "support/Testing.h"
#include "team/squad/PlayerAvailabilityDto.h"

namespace {

PlayerAvailabilityDto Read(const QString& json) {
    return Json::Parse<PlayerAvailabilityDto>(json);
}

TEST(PlayerAvailability, AnyReasonLocksButOnlyTheExactOnesAreNamed) {
    EXPECT_TRUE(Read(u"{}"_s).IsAvailable());
    EXPECT_TRUE(Read(uR"({"unavailable_reason":""})"_s).IsAvailable());
    EXPECT_TRUE(Read(uR"({"unavailable_reason":"injured"})"_s).IsInjured());

    const auto other = Read(uR"({"unavailable_reason":"Injured"})"_s);
    EXPECT_TRUE(other.IsLocked());
    EXPECT_FALSE(other.IsInjured() || other.IsSuspended());
}

TEST(PlayerAvailability, WarnsFromTheSecondYellowUnlessAlreadySuspended) {
    // Two yellows of three warn and one does not. Without a limit in the data there is no warning,
    // whatever the count.
    auto player = Read(uR"({"accumulated_yellows":2,"yellows_for_suspension":3})"_s);
    EXPECT_TRUE(player.ShowYellowWarning());
    player.unavailableReason = u"suspended"_s;
    EXPECT_FALSE(player.ShowYellowWarning());
    EXPECT_FALSE(Read(uR"({"accumulated_yellows":1,"yellows_for_suspension":3})"_s).ShowYellowWarning());
    EXPECT_FALSE(Read(uR"({"accumulated_yellows":2})"_s).ShowYellowWarning());
}

} // namespace
