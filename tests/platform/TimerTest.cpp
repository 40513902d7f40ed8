/*
 * Drives timers and frame tickers, mostly on the test's manual clock, where Advance runs what
 * falls due. The last test uses the real clock, since a stalled event loop cannot be shown by
 * hand.
 */
#include "platform/time/Timer.h"

#include "platform/time/FrameTicker.h"
#include "platform/time/SystemClock.h"
#include "support/PlatformTest.h"

#include <QThread>

namespace {

using TimerTest = PlatformTest;

TEST_F(TimerTest, OnlyTheLatestCallbackOfALivingTimerRuns) {
    QString rung;
    Timer restarted;
    restarted.Once(1s, [&] { rung += u'a'; });
    restarted.Once(2s, [&] { rung += u'b'; });
    // This timer is a temporary that dies at the end of the statement, and its callback must go
    // with it.
    Timer().Once(1s, [&] { rung += u'c'; });

    clock.Advance(1999ms);
    EXPECT_EQ(rung, u""_s);
    clock.Advance(1h);
    EXPECT_EQ(rung, u"b"_s);
    EXPECT_FALSE(restarted.IsRunning());
}

TEST_F(TimerTest, ARepeatingCallbackMayThrowOrDestroyItsTimer) {
    int beats = 0;
    auto timer = std::make_unique<Timer>();
    timer->Every(1s, [&] {
        // The throw at the first beat is logged and the timer goes on; the second beat destroys
        // the timer from inside its own callback. So a minute brings 2 beats, not 60.
        if (++beats == 1) {
            throw std::runtime_error("first beat");
        }
        timer.reset();
    });
    clock.Advance(1min);
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(TimerTest, FramesAddUpToTheTimeSpentInTheForeground) {
    double seconds = 0;
    FrameTicker ticker;
    ticker.Start([&](double elapsed) { seconds += elapsed; });
    clock.Advance(1s);
    application.SetInBackground(true);
    clock.Advance(1min);
    application.SetInBackground(false);
    clock.Advance(1s);
    ticker.Stop();
    clock.Advance(1s);
    // One second before and one after the background minute add up to 2; the minute itself and the
    // second after Stop add nothing.
    EXPECT_NEAR(seconds, 2, 0.04);
}

TEST_F(TimerTest, OnTheRealClockAStallIsNeitherCaughtUpOnNorLeaptOver) {
    const SystemClock real;
    Timer cancelled;
    cancelled.Once(0s, [] { ADD_FAILURE(); });
    cancelled.Stop();
    QList<double> frames;
    FrameTicker ticker;
    ticker.Start([&](double elapsed) { frames.append(elapsed); });

    QThread::msleep(500);
    ASSERT_TRUE(WaitUntil([&] { return frames.size() >= 4; }));
    // The half-second stall is reported as a third of a second at most, and the frames after it do
    // not arrive in a burst to make up for the rest.
    EXPECT_NEAR(frames[0], 1.0 / 3, 0.001);
    EXPECT_GT(frames[1] + frames[2] + frames[3], 0.03);
}

} // namespace
