/*
 * Drives two simulated ad networks through loading, showing and closing a rewarded ad, with time
 * moved by the test's clock. The first network hands out an ad id per request and reports a show
 * to the listener passed with it; the second works by placement id and reports to its registered
 * listeners. Both kinds of callback write short words into `happened`, so a test checks what was
 * reported and in which order. The `Controls()` of each network make it fail, hang or answer at
 * once. The last fixture adds a real window, to look at and tap the playing clip.
 */
#include "platform/ads/AdiverySdk.h"
#include "platform/ads/TapsellSdk.h"
#include "support/PlatformTest.h"
#include "support/WindowDriver.h"

#include <QQuickWindow>

namespace {

class AdNetworksTest : public PlatformTest {
protected:
    // Moves the test's clock instead of sleeping, so that even a wait of 600 seconds costs no real
    // time.
    void Wait(double seconds) { clock.Advance(FromSeconds(seconds)); }

    /// Asks the first network for an ad and notes what it answers.
    void Request(const QString& zoneId = u"zone"_s) {
        tapsell.RequestRewardedAd(
            zoneId, [this](const QString& adId) { adIds.append(adId); },
            [this](const QString& error) { happened.append(u"error "_s + error); });
    }

    TapsellShowListener Noting() {
        return {.onOpened = [this] { happened.append(u"opened"_s); },
                .onClicked = [this] { happened.append(u"clicked"_s); },
                .onClosed =
                    [this](TapsellCompletionState state) {
                        happened.append(state == TapsellCompletionState::Completed ? u"completed"_s : u"skipped"_s);
                    },
                .onError = [this](const QString& error) { happened.append(u"error "_s + error); },
                .onRewarded = [this] { happened.append(u"rewarded"_s); }};
    }

    /// Listens to the second network.
    std::shared_ptr<AdiveryListener> Listen() {
        // The caller has to keep the returned pointer. Once the last one is dropped the listener
        // is no longer called, as the test that resets `second` shows.
        auto listener = std::make_shared<AdiveryListener>(AdiveryListener{
            .onRewardedAdLoaded = [this](const QString& id) { happened.append(u"loaded "_s + id); },
            .onRewardedAdShown = [this](const QString& id) { happened.append(u"shown "_s + id); },
            .onRewardedAdClosed =
                [this](const QString& id, bool rewarded) {
                    happened.append(u"closed %1 %2"_s.arg(id, rewarded ? u"rewarded"_s : u"unrewarded"_s));
                },
            .onError = [this](const QString& id,
                              const QString& reason) { happened.append(u"error %1 %2"_s.arg(id, reason)); },
        });
        adivery.AddListener(listener);
        return listener;
    }

    // Ids in the order in which the first network answered. Failed requests add nothing here; they
    // go to `happened`.
    QStringList adIds;
    QStringList happened;
};

TEST_F(AdNetworksTest, TheFirstNetworksAdTakesASecondToLoadAndShowsOnce) {
    Request();
    // 0.9 seconds is just short of the load time and the next 0.1 completes it, which pins the
    // load to one second.
    Wait(0.9);
    EXPECT_TRUE(adIds.isEmpty());
    Wait(0.1);
    ASSERT_EQ(adIds.size(), 1);
    Request();
    Wait(1);
    ASSERT_EQ(adIds.size(), 2);
    EXPECT_NE(adIds[0], adIds[1]);

    tapsell.ShowAd(adIds[0], Noting());
    ASSERT_NE(tapsell.PlayingClip(), nullptr);
    // A clip runs for 15 seconds: after 14 there is 1 left, and one more ends it and takes
    // `PlayingClip()` back to null.
    Wait(14);
    EXPECT_EQ(tapsell.PlayingClip()->SecondsLeft(), 1);
    // A click is reported but does not end the clip.
    tapsell.PlayingClip()->click();
    Wait(1);
    EXPECT_EQ(tapsell.PlayingClip(), nullptr);
    EXPECT_EQ(happened, (QStringList{u"opened"_s, u"clicked"_s, u"rewarded"_s, u"completed"_s}));

    // An id is used up by its show. Showing it again gives a single error, with no "opened" before
    // it.
    happened.clear();
    tapsell.ShowAd(adIds[0], Noting());
    EXPECT_EQ(happened.size(), 1);
    EXPECT_TRUE(happened[0].startsWith(u"error"_s));
    EXPECT_EQ(tapsell.PlayingClip(), nullptr);
}

TEST_F(AdNetworksTest, ClosingTheClipBeforeItsEndSkipsTheReward) {
    Request();
    Wait(1);
    tapsell.ShowAd(adIds[0], Noting());
    Wait(5);
    tapsell.PlayingClip()->close();
    // 5 and 20 seconds lead well past the clip's end at 15, so a reward that was still pending
    // would have been noted by now.
    Wait(20);
    EXPECT_EQ(happened, (QStringList{u"opened"_s, u"skipped"_s}));
}

TEST_F(AdNetworksTest, ATestCanMakeTheFirstNetworkFailHangOrAnswerAtOnce) {
    tapsell.Controls().loadFailure = u"no fill"_s;
    Request();
    Wait(1);
    EXPECT_EQ(happened, QStringList{u"error no fill"_s});

    // Assigning a whole new value puts the unnamed controls back to their defaults, so the "no
    // fill" failure above no longer applies.
    tapsell.Controls() = {.neverReady = true};
    Request();
    Wait(600);
    EXPECT_TRUE(adIds.isEmpty());

    // With an empty load time the answer comes during the request itself, which is why the id is
    // there without a wait.
    tapsell.Controls() = {.loadTime = {}, .showFailure = u"broke off"_s};
    Request();
    ASSERT_EQ(adIds.size(), 1);
    happened.clear();
    // The failure comes after the clip has opened, and it ends the show without a "closed" report.
    tapsell.ShowAd(adIds[0], Noting());
    Wait(1);
    EXPECT_EQ(happened, (QStringList{u"opened"_s, u"error broke off"_s}));
    EXPECT_EQ(tapsell.PlayingClip(), nullptr);
}

TEST_F(AdNetworksTest, TheSecondNetworkNeedsItsAppIdAndTellsEveryListener) {
    const auto listener = Listen();
    // Before `Configure` the request is refused at once, with the placement's id in the error.
    adivery.PrepareRewardedAd(u"p"_s);
    ASSERT_EQ(happened.size(), 1);
    EXPECT_TRUE(happened[0].startsWith(u"error p"_s));

    happened.clear();
    adivery.Configure(u"app"_s);
    auto second = Listen();
    // Asking twice while the ad is loading starts a single load. The two entries expected below
    // are one report for each of the two listeners.
    adivery.PrepareRewardedAd(u"p"_s);
    adivery.PrepareRewardedAd(u"p"_s);
    Wait(0.9);
    EXPECT_FALSE(adivery.IsLoaded(u"p"_s));
    Wait(0.1);
    EXPECT_TRUE(adivery.IsLoaded(u"p"_s));
    EXPECT_EQ(happened, QStringList(2, u"loaded p"_s));

    // A listener that has gone hears nothing.
    second.reset();
    happened.clear();
    // The ad is already loaded, so the answer comes at once and no wait is needed.
    adivery.PrepareRewardedAd(u"p"_s);
    EXPECT_EQ(happened, QStringList{u"loaded p"_s});
}

TEST_F(AdNetworksTest, TheSecondNetworkLoadsTheNextAdByItselfAfterAShow) {
    const auto listener = Listen();
    adivery.Configure(u"app"_s);
    adivery.PrepareRewardedAd(u"p"_s);
    Wait(1);
    happened.clear();

    adivery.Show(u"p"_s);
    // The ad counts as used from the moment it is shown. The second show therefore gets an error,
    // while the first clip plays on and still earns its reward.
    EXPECT_FALSE(adivery.IsLoaded(u"p"_s));
    adivery.Show(u"p"_s);
    Wait(15);
    EXPECT_EQ(happened, (QStringList{u"shown p"_s, u"error p Ad is not ready"_s, u"closed p rewarded"_s}));
    // Nobody asks for this ad: the network began loading it when the clip closed, and it takes the
    // usual second.
    Wait(1);
    EXPECT_TRUE(adivery.IsLoaded(u"p"_s));

    happened.clear();
    adivery.Show(u"p"_s);
    adivery.PlayingClip()->close();
    EXPECT_EQ(happened, (QStringList{u"shown p"_s, u"closed p unrewarded"_s}));
}

TEST_F(AdNetworksTest, ATestCanMakeTheSecondNetworkFailOrHang) {
    const auto listener = Listen();
    adivery.Configure(u"app"_s);
    // Here a failed show reports "shown", the error and an unrewarded close, in that order. The
    // next ad then loads by itself, which gives the second "loaded".
    adivery.Controls() = {.loadTime = {}, .showFailure = u"broke off"_s};
    adivery.PrepareRewardedAd(u"p"_s);
    adivery.Show(u"p"_s);
    Wait(1);
    EXPECT_EQ(happened, (QStringList{u"loaded p"_s, u"shown p"_s, u"error p broke off"_s, u"closed p unrewarded"_s,
                                     u"loaded p"_s}));

    happened.clear();
    adivery.Controls() = {.loadFailure = u"no fill"_s};
    adivery.PrepareRewardedAd(u"q"_s);
    Wait(1);
    // This changes one control in place, so the load failure stays set as well. The hang wins over
    // it: `r` gets neither an ad nor an error.
    adivery.Controls().neverReady = true;
    adivery.PrepareRewardedAd(u"r"_s);
    Wait(600);
    EXPECT_EQ(happened, QStringList{u"error q no fill"_s});
    EXPECT_FALSE(adivery.IsLoaded(u"r"_s));
}

class AdClipScreenTest : public AdNetworksTest, public WindowDriver {
protected:
    AdClipScreenTest() {
        window.resize(384, 680);
        window.show();
    }

    // The cast is valid because `window` itself is not const; it is const here just through the
    // const method.
    QQuickWindow& Window() const override { return const_cast<QQuickWindow&>(window); }
    void Pass(TimeSpan span) override { clock.Advance(span); }

    QQuickWindow window;
};

TEST_F(AdClipScreenTest, TheClipCountsDownOverTheWindowUntilItsCloseControlIsTapped) {
    Request();
    Wait(1);
    tapsell.ShowAd(adIds[0], Noting());
    // 3 of the 15 seconds have gone, which leaves 12.
    Wait(3);
    EXPECT_EQ(tapsell.PlayingClip()->SecondsLeft(), 12);
    Screenshot(u"ad-clip"_s);
    // Tapping the control on screen has the same outcome as calling `close()` on the clip: the
    // reward is skipped.
    Tap(u"closeAd"_s);
    EXPECT_EQ(happened, (QStringList{u"opened"_s, u"skipped"_s}));
    AwaitGone(u"closeAd"_s);
}

} // namespace
