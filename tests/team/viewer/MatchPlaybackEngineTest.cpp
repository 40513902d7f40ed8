/*
 * Drives the playback engine with elapsed seconds and checks which signals it sends, and at which
 * minute. The fixture loads the sample match and writes each signal into a journal together with
 * the minute that the engine shows at that moment. Score, event and statistics queries take a
 * minute of their own, so they are tested without playing. Restoring a position is tried on
 * engines without events.
 */
#include "team/viewer/MatchPlaybackEngine.h"

#include "SampleMatch.h"
#include "support/Testing.h"

using testing::IsEmpty;

namespace {

class MatchPlaybackEngineTest : public testing::Test {
protected:
    MatchPlaybackEngineTest() {
        // Builds one slot per signal; the minute is read when the signal arrives, not when it is
        // connected.
        const auto note = [this](const QString& what) {
            return [this, what] { heard.append(what + u' ' + QString::number(engine.Minute())); };
        };
        QObject::connect(&engine, &MatchPlaybackEngine::eventOccurred, note(u"event"_s));
        QObject::connect(&engine, &MatchPlaybackEngine::goalScored, note(u"goal"_s));
        QObject::connect(&engine, &MatchPlaybackEngine::halftimeReached, note(u"half"_s));
        QObject::connect(&engine, &MatchPlaybackEngine::fullTimeReached, note(u"full"_s));
    }

    // Empties the journal too, so each expectation covers just the signals since the last call.
    QString Heard() { return std::exchange(heard, {}).join(u", "_s); }

    MatchPlaybackEngine engine{SampleMatch().events};
    QStringList heard;
};

TEST_F(MatchPlaybackEngineTest, ALongFramePlaysEveryMinuteButStopsAtTheBreaks) {
    engine.Tick(40);
    EXPECT_EQ(Heard(), u"event 2, event 3, event 3, event 5, event 7, event 10, goal 10, event 45, half 45"_s);
    // Time passed during the break must not count towards the second half.
    engine.Tick(40);
    engine.StartSecondHalf();
    engine.Tick(0.69);
    EXPECT_EQ(engine.Minute(), 45) << "The first half's spare time is dropped.";

    engine.Tick(400);
    // Full time was already told by the long tick, so skipping afterwards must not tell it twice.
    engine.SkipToEnd();
    EXPECT_EQ(Heard(), u"event 50, event 60, goal 60, event 60, goal 60, event 70, full 90"_s);
}

TEST_F(MatchPlaybackEngineTest, APauseGathersNoTimeAndDoubleSpeedKeepsWhatWasGathered) {
    engine.Tick(0.3);
    engine.SetPlaying(false);
    engine.Tick(10);
    engine.SetPlaying(true);
    engine.ToggleSpeed();
    // Gathered seconds are not rescaled when the speed changes: 0.3 + 0.04 = 0.34 is short of a
    // minute at double speed, and 0.36 completes one.
    engine.Tick(0.04);
    EXPECT_EQ(engine.Minute(), 0);
    engine.Tick(0.02);
    EXPECT_EQ(engine.Minute(), 1);
}

TEST_F(MatchPlaybackEngineTest, SkippingTellsOnlyTheEndAndAReplayStopsAtHalfTimeAgain) {
    engine.SetPlaying(false);
    engine.SkipToEnd();
    EXPECT_EQ(Heard(), u"full 90"_s);
    // Replay also ends the pause, otherwise the tick would not reach the break.
    engine.Replay();
    engine.Tick(100);
    EXPECT_TRUE(engine.IsHalftime());
}

TEST_F(MatchPlaybackEngineTest, OnlyTheEventsOfTheNinetyMinutesCount) {
    // The goal at minute 0 is left out, as is the home score of 7 carried by the event at minute
    // 91.
    EXPECT_EQ(engine.ScoreAt(9), MatchResultDto());
    EXPECT_EQ(engine.ScoreAt(59), (MatchResultDto{1, 0}));
    EXPECT_EQ(engine.ScoreAt(120), (MatchResultDto{1, 2}));
    EXPECT_THAT(engine.EventsAt(91), IsEmpty());
    // A foul counts against the side that is not attacking: the home attack at minute 3 gives
    // awayFouls 1. Away shots are the chance at 7 and both goals at 60; the miss by "nobody"
    // counts for neither side.
    EXPECT_EQ(engine.StatsAt(120),
              (MatchStats{
                  .homeShots = 1, .awayShots = 3, .homeCorners = 1, .awayFouls = 1, .awayYellows = 1, .homeReds = 1}));
}

TEST(MatchPositionTest, IsRestoredWithinTheMatch) {
    const auto restored = [](int minute, int speed, bool secondHalfStarted, bool watchedToEnd) {
        MatchPlaybackEngine engine({});
        engine.RestorePosition(minute, speed, secondHalfStarted, watchedToEnd);
        return std::tuple(engine.Minute(), engine.Speed(), engine.SecondHalfStarted(), engine.IsHalftime(),
                          engine.IsFullTime());
    };
    // Minutes are held within 0 to 90, and speeds 0 and 7 become 1. Minute 45 is the break unless
    // the second half has started, and minute 60 implies that it has. A match watched to its end
    // opens at 90 whatever minute was stored.
    EXPECT_EQ(restored(-3, 0, false, false), std::tuple(0, 1, false, false, false));
    EXPECT_EQ(restored(45, 1, false, false), std::tuple(45, 1, false, true, false));
    EXPECT_EQ(restored(45, 1, true, false), std::tuple(45, 1, true, false, false));
    EXPECT_EQ(restored(60, 2, false, false), std::tuple(60, 2, true, false, false));
    EXPECT_EQ(restored(120, 7, false, false), std::tuple(90, 1, true, false, true));
    EXPECT_EQ(restored(10, 1, false, true), std::tuple(90, 1, false, false, true));
}

} // namespace
