/*
 * Plays rewarded videos over two simulated ad networks, first through each provider alone and then
 * through an AdManager that picks between them. The callbacks add short texts to `happened`, so a
 * test compares what came and in which order as one list. Loads and videos move with the test
 * clock: unless Controls says otherwise, an ad is there one second after its load began and a
 * video ends after fifteen.
 */
#include "shop/ads/AdManager.h"
#include "shop/ads/AdiveryRewardedAdProvider.h"
#include "shop/ads/TapsellRewardedAdProvider.h"
#include "support/PlatformTest.h"

namespace {

class RewardedAdProvidersTest : public PlatformTest {
protected:
    void Wait(double seconds) { clock.Advance(FromSeconds(seconds)); }

    Action<RewardedAdLoadResponse> NoteLoad() {
        return [this](const RewardedAdLoadResponse& response) {
            happened.append(response.IsLoaded() ? u"loaded"_s : u"load failed: "_s + response.Message);
        };
    }
    Action<> NoteStart() {
        return [this] { happened.append(u"started"_s); };
    }
    Action<RewardedAdShowResponse> NoteShow() {
        return [this](const RewardedAdShowResponse& response) {
            // The result's number picks the text, so the texts must stand in the order of the
            // enumerators. The message is added to all three, which means that a plain "rewarded"
            // also proves an empty message.
            const QString results[] = {u"rewarded"_s, u"dismissed"_s, u"show failed: "_s};
            happened.append(results[static_cast<int>(response.Result)] + response.Message);
        };
    }

    QStringList happened;
};

TEST_F(RewardedAdProvidersTest, TheFirstNetworkHoldsOneAdPerZoneUntilItIsShown) {
    TapsellRewardedAdProvider provider;
    // Both calls are answered at once, without the clock moving: a load without a zone, and a show
    // for a zone that has loaded nothing.
    provider.Load({}, NoteLoad());
    provider.Show(u"zone"_s, NoteStart(), NoteShow());
    EXPECT_EQ(happened, (QStringList{u"load failed: Empty Tapsell zone id."_s,
                                     u"show failed: No loaded Tapsell ad for zone."_s}));

    happened.clear();
    provider.Load(u"zone"_s, NoteLoad());
    EXPECT_FALSE(provider.IsReady(u"zone"_s));
    Wait(1);
    EXPECT_TRUE(provider.IsReady(u"zone"_s));
    // The zone already holds an ad, so this load is answered on the spot and the list has two
    // entries without another wait.
    provider.Load(u"zone"_s, NoteLoad());
    EXPECT_EQ(happened, QStringList(2, u"loaded"_s));

    happened.clear();
    provider.Show(u"zone"_s, NoteStart(), NoteShow());
    // The ad is used up as soon as it is shown, not when its video ends.
    EXPECT_FALSE(provider.IsReady(u"zone"_s));
    Wait(15);
    EXPECT_EQ(happened, (QStringList{u"started"_s, u"rewarded"_s}));
    EXPECT_TRUE(log.Contains(u"[Tapsell Provider] On Closed Completed"_s));
}

TEST_F(RewardedAdProvidersTest, TheFirstNetworksFailuresAndAnEarlyCloseReachTheManagerAsTheyCome) {
    TapsellRewardedAdProvider provider;
    tapsell.Controls().loadFailure = u"no fill"_s;
    provider.Load(u"zone"_s, NoteLoad());
    Wait(1);
    // Resets the controls, so that the failure meets the first load alone.
    tapsell.Controls() = {};
    provider.Load(u"zone"_s, NoteLoad());
    Wait(1);
    provider.Show(u"zone"_s, NoteStart(), NoteShow());
    // Closes the clip long before its fifteen seconds are over, which counts as dismissed.
    tapsell.PlayingClip()->close();
    EXPECT_EQ(happened, (QStringList{u"load failed: no fill"_s, u"loaded"_s, u"started"_s, u"dismissed"_s}));

    happened.clear();
    // This network reports a break in a started video as a failed show. The second network reports
    // the same break as dismissed, as its own test shows.
    tapsell.Controls().showFailure = u"broke off"_s;
    provider.Load(u"zone"_s, NoteLoad());
    Wait(1);
    provider.Show(u"zone"_s, NoteStart(), NoteShow());
    Wait(1);
    EXPECT_EQ(happened, (QStringList{u"loaded"_s, u"started"_s, u"show failed: broke off"_s}));
}

TEST_F(RewardedAdProvidersTest, TheSecondNetworkIsUsableOnlyWithAnAppIdAndAPlacement) {
    // An app id of nothing but spaces counts as not configured, and loading then fails with its
    // own message.
    AdiveryRewardedAdProvider unconfigured(u"  "_s);
    EXPECT_FALSE(unconfigured.IsAvailable());
    unconfigured.Load(u"p"_s, NoteLoad());
    AdiveryRewardedAdProvider provider(u"app"_s);
    EXPECT_TRUE(provider.IsAvailable());
    provider.Load({}, NoteLoad());
    // No ad was loaded for "p" on this provider, since the earlier load went to the unconfigured
    // one.
    provider.Show(u"p"_s, NoteStart(), NoteShow());
    EXPECT_EQ(happened, (QStringList{u"load failed: Adivery app id not configured."_s,
                                     u"load failed: Empty Adivery placement id."_s,
                                     u"show failed: No loaded Adivery ad for placement."_s}));
}

TEST_F(RewardedAdProvidersTest, TheSecondNetworksReloadAfterAShowIsWaitedFor) {
    AdiveryRewardedAdProvider provider(u"app"_s);
    provider.Load(u"p"_s, NoteLoad());
    Wait(1);
    provider.Show(u"p"_s, NoteStart(), NoteShow());
    Wait(15);
    EXPECT_EQ(happened, (QStringList{u"loaded"_s, u"started"_s, u"rewarded"_s}));
    EXPECT_TRUE(log.Contains(u"[Adivery Provider] On Closed (p) rewarded=True"_s));

    happened.clear();
    // There is no second call of Load: ObserveReload tells when the next ad has come, one second
    // later.
    provider.ObserveReload(u"p"_s, NoteLoad());
    EXPECT_TRUE(happened.isEmpty());
    Wait(1);
    EXPECT_EQ(happened, QStringList{u"loaded"_s});
    EXPECT_TRUE(provider.IsReady(u"p"_s));
    // With the ad already there, the answer comes at once.
    provider.ObserveReload(u"p"_s, NoteLoad());
    EXPECT_EQ(happened, QStringList(2, u"loaded"_s));
}

TEST_F(RewardedAdProvidersTest, TheSecondNetworksErrorsEndALoadAndAVideoThatBreaksOffClosesWithoutAReward) {
    AdiveryRewardedAdProvider provider(u"app"_s);
    adivery.Controls().loadFailure = u"no fill"_s;
    provider.Load(u"p"_s, NoteLoad());
    Wait(1);
    // Assigning the whole record also clears the failure of the load, so the next load succeeds
    // and the show is what breaks.
    adivery.Controls() = {.showFailure = u"broke off"_s};
    provider.Load(u"p"_s, NoteLoad());
    Wait(1);
    provider.Show(u"p"_s, NoteStart(), NoteShow());
    Wait(1);
    // Once displayed, the error is about the next ad, and the network closes the video without a reward.
    EXPECT_EQ(happened, (QStringList{u"load failed: no fill"_s, u"loaded"_s, u"started"_s, u"dismissed"_s}));
    EXPECT_TRUE(log.Contains(u"[Adivery Provider] On Error (p): broke off"_s));
}

// Adds a manager that has both networks for one zone. Its callbacks write to the same list as the
// providers' tests, with the message of an unavailable ad written as it comes.
class AdsOverTheNetworksTest : public RewardedAdProvidersTest {
protected:
    void Show() {
        manager.ShowRewarded(
            AdZone::LuckyWheel, [this] { happened.append(u"rewarded"_s); },
            [this](const QString& message) { happened.append(message); }, [this] { happened.append(u"dismissed"_s); });
    }

    // The order of the providers matters: when both have an ad, Tapsell plays, and Adivery steps
    // in when Tapsell has none ready.
    AdManager manager{AdConfig{.adiveryAppId = u"app"_s,
                               .rewardedZones = {{.zone = AdZone::LuckyWheel,
                                                  .providers = {{AdProviderKind::Tapsell, u"wheel"_s},
                                                                {AdProviderKind::Adivery, u"wheel-placement"_s}}}}},
                      u"http://ads.test"_s};
};

TEST_F(AdsOverTheNetworksTest, AVideoClosedEarlyGivesNothingAndTheOtherNetworkServesWhileTheFirstReloads) {
    // Gives both networks the second they need for their first ad.
    Wait(1);
    Show();
    ASSERT_NE(tapsell.PlayingClip(), nullptr);
    Wait(5);
    tapsell.PlayingClip()->close();
    EXPECT_EQ(happened, QStringList{u"dismissed"_s});

    // Tapsell's ad has just been used and its next one takes a second, so this show goes to
    // Adivery.
    Show();
    ASSERT_NE(adivery.PlayingClip(), nullptr);
    Wait(15);
    EXPECT_EQ(happened, (QStringList{u"dismissed"_s, u"rewarded"_s}));

    // Both have their next ad a second later.
    Wait(1);
    Show();
    ASSERT_NE(tapsell.PlayingClip(), nullptr);
}

TEST_F(AdsOverTheNetworksTest, AVideoThatBreaksOffAfterItStartedEndsTheShow) {
    tapsell.Controls().showFailure = u"broke off"_s;
    Wait(1);
    Show();
    Wait(1);
    EXPECT_EQ(happened, QStringList{u"broke off"_s});
    // A video that had already started is not replaced by one of the other network; the show ends
    // with the message.
    EXPECT_EQ(adivery.PlayingClip(), nullptr);
}

TEST_F(AdsOverTheNetworksTest, NetworksThatNeverLoadLeaveNoAdOnceTheDeadlinePasses) {
    tapsell.Controls().neverReady = adivery.Controls().neverReady = true;
    // Built after neverReady is set and for a zone of its own, so no ad that the fixture's manager
    // has begun to load can serve it.
    AdManager hanging({.adiveryAppId = u"app"_s,
                       .rewardedZones = {{.zone = AdZone::DailyReward,
                                          .providers = {{AdProviderKind::Tapsell, u"daily"_s},
                                                        {AdProviderKind::Adivery, u"daily-placement"_s}}}}},
                      u"http://ads.test"_s);
    hanging.ShowRewarded(AdZone::DailyReward, {}, [this](const QString& message) { happened.append(message); }, {});
    // The wait ends between 9.9 and 10.1 seconds. Before that the caller hears nothing, and
    // afterwards it gets the message once.
    Wait(9.9);
    EXPECT_TRUE(happened.isEmpty());
    Wait(0.2);
    EXPECT_EQ(happened, QStringList{u"Ad load deadline expired."_s});
}

} // namespace
