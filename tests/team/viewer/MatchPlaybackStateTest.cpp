/*
 * Checks that playback progress and the dismissed result strip survive in the preferences, each in
 * a single slot that the next match overwrites.
 */
#include "team/viewer/MatchPlaybackState.h"

#include "support/PlatformTest.h"

namespace {

using MatchPlaybackStateTest = PlatformTest;

TEST_F(MatchPlaybackStateTest, KeepsOnePositionAndOneDismissal) {
    MatchPlaybackState{.matchId = u"A"_s, .minute = 90, .watchedToEnd = true}.Save();
    EXPECT_TRUE(MatchPlaybackState::HasWatchedToEnd(u"A"_s));
    // Saving B replaces the record of A, so A can no longer be resumed and no longer counts as
    // watched.
    MatchPlaybackState{.matchId = u"B"_s, .minute = 7}.Save();
    EXPECT_FALSE(MatchPlaybackState::LoadFor(u"A"_s));
    EXPECT_FALSE(MatchPlaybackState::HasWatchedToEnd(u"B"_s));
    // Pins the stored key and JSON field names; changing either would make positions saved earlier
    // unreadable. Speed is written as 1 when it was not set.
    EXPECT_EQ(preferences.GetString(u"LiveMatchPlayback"_s),
              uR"({"match_id":"B","minute":7,"speed":1,"second_half_started":false,"watched_to_end":false})"_s);

    MatchPlaybackState::DismissStrip(u"A"_s);
    MatchPlaybackState::DismissStrip(u"B"_s);
    EXPECT_FALSE(MatchPlaybackState::IsStripDismissed(u"A"_s));
    EXPECT_TRUE(MatchPlaybackState::IsStripDismissed(u"B"_s));
    EXPECT_EQ(preferences.GetString(u"DismissedResultStripMatchId"_s), u"B"_s);
}

} // namespace
