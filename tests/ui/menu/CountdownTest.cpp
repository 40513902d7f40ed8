/*
 * Tests Countdown, which calls back at a fixed interval, on a clock that moves only by Advance.
 * The cases are about pauses, from a hidden page or a game in the background: no calls during
 * them, one at the end if a beat was missed, then the old rhythm. A callback may also stop or
 * destroy its own countdown.
 */
#include "ui/menu/Countdown.h"

#include "platform/time/Clock.h"
#include "support/PlatformTest.h"
#include "ui/menu/Page.h"

namespace {

using CountdownTest = PlatformTest;

TEST_F(CountdownTest, WaitsWhileItsPageIsHiddenAndCatchesUpOnceWhenShown) {
    Page page;
    page.Show();
    const TimeSpan start = Clock::Monotonic();
    QList<TimeSpan> beats;
    Countdown countdown(&page);
    countdown.Every(1s, [&] { beats.append(Clock::Monotonic() - start); });

    clock.Advance(2500ms);
    EXPECT_EQ(beats.size(), 2);
    page.Hide();
    clock.Advance(10s);
    EXPECT_EQ(beats.size(), 2);
    // A hidden page only pauses the countdown; it still counts as running.
    EXPECT_TRUE(countdown.IsRunning());

    // Shown again at 12.5 s, after the beats from 3 to 12 s were missed: one call at once, and the
    // next at 13 s rather than 13.5.
    page.Show();
    clock.Advance(500ms);
    // Once at the showing for all that it missed, then on the old beat.
    EXPECT_EQ(beats, (QList<TimeSpan>{1s, 2s, 12500ms, 13s}));
}

TEST_F(CountdownTest, AShowingBeforeTheNextBeatWaitsForIt) {
    Page page;
    page.Show();
    int beats = 0;
    Countdown countdown(&page);
    countdown.Every(1s, [&] { ++beats; });
    clock.Advance(300ms);
    page.Hide();
    // Only 0.3 s have passed and no beat was missed, so there is nothing to catch up on.
    page.Show();
    EXPECT_EQ(beats, 0);
    clock.Advance(700ms);
    EXPECT_EQ(beats, 1);
}

TEST_F(CountdownTest, WithoutAPageItWaitsOnlyWhileTheGameIsInTheBackground) {
    int beats = 0;
    Countdown countdown;
    countdown.Every(1s, [&] { ++beats; });
    clock.Advance(1s);
    application.SetInBackground(true);
    clock.Advance(1min);
    EXPECT_EQ(beats, 1);
    application.SetInBackground(false);
    EXPECT_EQ(beats, 2);
}

TEST_F(CountdownTest, ACallbackMayStopItsCountdownOrDestroyIt) {
    Page page;
    page.Show();
    int beats = 0;
    auto countdown = std::make_unique<Countdown>(&page);
    countdown->Every(1s, [&] {
        ++beats;
        countdown->Stop();
    });
    clock.Advance(5s);
    EXPECT_EQ(beats, 1);
    EXPECT_FALSE(countdown->IsRunning());
    // After Stop, a new showing must not bring a late call.
    page.Hide();
    page.Show();
    EXPECT_EQ(beats, 1);

    countdown->Every(1s, [&] {
        ++beats;
        // The countdown is destroyed inside its own call, so it must not touch its members once
        // the callback returns.
        countdown.reset();
    });
    clock.Advance(5s);
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(countdown, nullptr);
}

} // namespace
