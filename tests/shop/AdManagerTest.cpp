/*
 * Tests how rewarded ads are chosen between two fake networks under a policy with fallbacks and
 * deadlines. Build hands both fakes to a new manager, which starts loading at once; the tests then
 * end loads and shows by calling the callbacks that the fakes kept. Time moves only when Wait
 * advances the manual clock. Results of Show collect in outcomes, so that list gives their order
 * and number. Policies persist through AdPolicyStore, so a second Build acts like a restart.
 */
#include "shop/ads/AdManager.h"

#include "shop/ads/AdPolicyStore.h"
#include "support/PlatformTest.h"

#include <stdexcept>

namespace {

/// A network that answers only when the test tells it to.
class FakeProvider final : public IAutomaticallyReloadingRewardedAdProvider {
public:
    // The second argument says whether the network fetches its next ad by itself; the manager then
    // observes the reload instead of starting a load.
    FakeProvider(QString name, bool reloads) : _name(std::move(name)), _reloads(reloads) {}

    QString ProviderName() const override { return _name; }
    bool IsAvailable() const override { return isAvailable; }
    bool AutomaticallyReloads() const override { return _reloads; }

    void Load(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) override {
        // Noted before the throw, so an attempt that breaks still counts in the list.
        loads.append(zoneId);
        if (brokenCall == u"load") {
            throw std::runtime_error("load broke");
        }
        pendingLoads.push_back(std::move(onComplete));
    }

    // Shares the queue with ordinary loads, so FinishLoads ends observed reloads too.
    void ObserveReload(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) override {
        reloadsObserved.append(zoneId);
        pendingLoads.push_back(std::move(onComplete));
    }

    // One flag serves the whole network, whatever the zone. It can be set without finishing a
    // load, to stage an ad that nobody announced.
    bool IsReady(const QString& /*zoneId*/) const override {
        if (brokenCall == u"ready") {
            throw std::runtime_error("ready broke");
        }
        return isReady;
    }

    void Show(const QString& /*zoneId*/, Action<> onStarted, Action<RewardedAdShowResponse> onComplete) override {
        ++shows;
        if (brokenCall == u"show") {
            throw std::runtime_error("show broke");
        }
        // Showing uses up the ad, so a test that wants another show must make the network ready
        // again.
        isReady = false;
        // Nothing is reported here. The test calls start and end itself, which lets it send them
        // late, twice or not at all.
        start = std::move(onStarted);
        end = std::move(onComplete);
    }

    /// Ends every load in flight, with an ad or without.
    void FinishLoads(bool withAd) {
        // Readiness is set before the callbacks run, because the manager may ask for it from
        // within them.
        isReady = withAd;
        // The queue is emptied before the first callback runs, so a load started by a callback
        // goes into a fresh list and does not disturb this loop.
        for (const auto& complete : std::exchange(pendingLoads, {})) {
            complete(withAd ? RewardedAdLoadResponse::Loaded() : RewardedAdLoadResponse::Failed(u"no fill"_s));
        }
    }

    bool isAvailable = true;
    bool isReady = false;
    // Names the one call that throws: "load", "ready" or "show". Other text breaks nothing.
    QString brokenCall;
    QStringList loads;
    QStringList reloadsObserved;
    std::vector<Action<RewardedAdLoadResponse>> pendingLoads;
    int shows = 0;
    Action<> start;
    Action<RewardedAdShowResponse> end;

private:
    QString _name;
    bool _reloads;
};

/// The manager looks at the time once a frame.
constexpr double FirstFrameAfter(double seconds) {
    // Adds one frame to a limit: 10 seconds become about 10.03, enough for the frame that notices
    // that the limit has passed.
    return seconds + 1.0 / 30;
}

const QString Environment = u"http://ads.test"_s;

// The defaults allow every fallback, so a test names just the switch that it turns off.
struct Flags {
    bool onNotReady = true;
    bool onLoadFailure = true;
    bool onLoadTimeout = true;
    bool onShowFailure = true;
    QString mode = u"priority"_s;
    bool enabled = true;
};

// Fills the six placeholders in order, with booleans written as JSON words. The load deadline is
// always 10 seconds, shorter than the 30 after which a hanging load gives up, so a test can tell
// the two apart.
JsonValue PolicyWith(const Flags& flags) {
    const auto text = [](bool value) { return value ? u"true"_s : u"false"_s; };
    return JsonValue::Parse(
        uR"({"schema_version":1,"enabled":%1,"mode":"%2","providers":[{"name":"tapsell","enabled":true,"weight":70},)"
        uR"({"name":"adivery","enabled":true,"weight":30}],"fallback":{"on_not_ready":%3,"on_load_failure":%4,)"
        uR"("on_load_timeout":%5,"on_show_failure":%6},"load_timeout_seconds":10})"_s.arg(
            text(flags.enabled), flags.mode, text(flags.onNotReady), text(flags.onLoadFailure),
            text(flags.onLoadTimeout), text(flags.onShowFailure)));
}

class AdManagerTest : public PlatformTest {
protected:
    void Build() {
        auto first = std::make_unique<FakeProvider>(u"tapsell"_s, false);
        auto second = std::make_unique<FakeProvider>(u"adivery"_s, true);
        // The raw pointers are taken before ownership moves into the manager. They stay valid
        // until the next Build, which replaces the manager along with its networks.
        tapsell = first.get();
        adivery = second.get();
        AdManager::Providers providers;
        providers.emplace(AdProviderKind::Tapsell, std::move(first));
        providers.emplace(AdProviderKind::Adivery, std::move(second));
        // Must be set before the manager is built, since its constructor already starts the
        // preloads.
        adivery->isAvailable = isAdiveryAvailable;
        // The manager reads the manual clock through the first function. The second always gives
        // 0.5, so no choice depends on chance.
        manager.emplace(
            config, std::move(providers), std::make_unique<AdPolicyStore>(Environment),
            [] { return TotalSeconds(Clock::Monotonic()); }, [] { return 0.5; });
    }

    void Build(const Flags& flags) {
        Build();
        ASSERT_TRUE(manager->ApplyPolicy(PolicyWith(flags)));
    }

    // Records one entry per callback: "rewarded", "dismissed" or the failure message. An entry too
    // many therefore fails a comparison just like a missing one.
    void Show(AdZone zone = AdZone::DailyReward) {
        manager->ShowRewarded(
            zone, [this] { outcomes.append(u"rewarded"_s); },
            [this](const QString& message) { outcomes.append(message); }, [this] { outcomes.append(u"dismissed"_s); });
    }

    void Wait(double seconds) { clock.Advance(FromSeconds(seconds)); }

    // Reads through a new store, so it sees what was saved and not what the manager remembers.
    QString LastShown() const { return AdPolicyStore(Environment).LastShown(); }

    AdConfig config{.rewardedZones = {{.zone = AdZone::DailyReward,
                                       .providers = {{AdProviderKind::Tapsell, u"t-daily"_s},
                                                     {AdProviderKind::Adivery, u"a-daily"_s}}}}};
    bool isAdiveryAvailable = true;
    FakeProvider* tapsell = nullptr;
    FakeProvider* adivery = nullptr;
    std::optional<AdManager> manager;
    QStringList outcomes;
};

TEST_F(AdManagerTest, ItPreloadsUnderADisabledPolicyThatThenShowsNothing) {
    // Stores the default policy with its main switch turned off. The match includes the start of
    // "mode", so the switches of the single networks stay as they are.
    AdPolicyStore(Environment)
        .SavePolicy(QString(AdPolicy::Default().ToJson()).replace(u"true,\"mode"_s, u"false,\"mode"_s));
    Build();
    EXPECT_EQ(tapsell->loads, QStringList{u"t-daily"_s});
    EXPECT_EQ(adivery->loads, QStringList{u"a-daily"_s});

    Show();
    EXPECT_EQ(outcomes, QStringList{u"Ads are disabled."_s});
    // The refused show starts no further load; the one counted is the preload.
    EXPECT_EQ(tapsell->loads.size(), 1);
}

TEST_F(AdManagerTest, AZoneOffersTheFirstUsableMappingOfEachAvailableNetwork) {
    const struct {
        const char* what;
        QList<ProviderZoneId> mapping;
        bool isAdiveryAvailable;
        QStringList tapsellZones;
        QStringList adiveryZones;
    } cases[] = {
        {"both", {{AdProviderKind::Tapsell, u"t1"_s}, {AdProviderKind::Adivery, u"a1"_s}}, true, {u"t1"_s}, {u"a1"_s}},
        {"the second network unavailable",
         {{AdProviderKind::Tapsell, u"t1"_s}, {AdProviderKind::Adivery, u"a1"_s}},
         false,
         {u"t1"_s},
         {}},
        {"a blank id, then two ids of one network",
         {{AdProviderKind::Tapsell, u" "_s}, {AdProviderKind::Tapsell, u"t2"_s}, {AdProviderKind::Tapsell, u"t3"_s}},
         true,
         {u"t2"_s},
         {}},
    };
    for (const auto& [what, mapping, isAdiveryAvailable, tapsellZones, adiveryZones] : cases) {
        SCOPED_TRACE(what);
        // The second entry repeats the zone with another id. The expected lists never contain
        // "later", so the first entry for a zone wins.
        config.rewardedZones = {{.zone = AdZone::LuckyWheel, .providers = mapping},
                                {.zone = AdZone::LuckyWheel, .providers = {{AdProviderKind::Tapsell, u"later"_s}}}};
        // The case's own variable hides the member of the same name, hence the explicit this.
        this->isAdiveryAvailable = isAdiveryAvailable;
        Build();
        EXPECT_EQ(tapsell->loads, tapsellZones);
        EXPECT_EQ(adivery->loads, adiveryZones);
    }
}

TEST_F(AdManagerTest, AZoneWithoutAnAllowedNetworkHasNoAd) {
    Build();
    bool loaded = true;
    // The zone has no entry in the configuration, so the answer comes during the call; loaded
    // starts as true to prove that it was given.
    manager->Load(AdZone::LuckyWheel, [&](bool ready) { loaded = ready; });
    EXPECT_FALSE(loaded);
    Show(AdZone::LuckyWheel);

    // Each network is now ruled out in its own way: one is unavailable, the other switched off by
    // the policy.
    adivery->isAvailable = false;
    ASSERT_TRUE(manager->ApplyPolicy(
        JsonValue::Parse(QString(PolicyWith({}).ToJson())
                             .replace(u"\"tapsell\",\"enabled\":true"_s, u"\"tapsell\",\"enabled\":false"_s))));
    Show();
    EXPECT_EQ(outcomes, QStringList(2, u"No allowed ad provider."_s));
}

TEST_F(AdManagerTest, ALoadReportsTheFirstReadyNetworkOrThatNoneHasAnAd) {
    Build();
    QList<bool> reports;
    manager->Load(AdZone::DailyReward, [&](bool ready) { reports.append(ready); });
    tapsell->FinishLoads(false);
    // One failure settles nothing while the other network is still loading.
    EXPECT_TRUE(reports.isEmpty());
    adivery->FinishLoads(true);
    EXPECT_EQ(reports, QList<bool>{true});

    // Loads that are under way are joined, not started again.
    tapsell->loads.clear();
    manager->Load(AdZone::DailyReward, [&](bool ready) { reports.append(ready); });
    // Adivery still has its ad, so the answer is true at once, even though Tapsell starts a new
    // load beside it.
    EXPECT_EQ(reports, (QList<bool>{true, true}));
    EXPECT_EQ(tapsell->loads, QStringList{u"t-daily"_s});
    adivery->isReady = false;
    manager->Load(AdZone::DailyReward, [&](bool ready) { reports.append(ready); });
    // An empty callback is allowed. Tapsell's count stays at 1 through both calls, as they join
    // the load in flight.
    manager->Load(AdZone::DailyReward, {});
    EXPECT_EQ(tapsell->loads.size(), 1);
    tapsell->FinishLoads(false);
    adivery->FinishLoads(false);
    // The false comes once, after the last of the two networks has failed.
    EXPECT_EQ(reports, (QList<bool>{true, true, false}));
}

TEST_F(AdManagerTest, AHangingLoadTimesOutAfterThirtySecondsAndTheNextLoadStartsAnew) {
    Build();
    bool reported = false;
    manager->Load(AdZone::DailyReward, [&](bool ready) { reported = !ready; });
    // The load joined here began in Build, so the wait ends just before 30 seconds and the next
    // one passes them.
    Wait(29.9);
    EXPECT_FALSE(reported);
    Wait(0.2);
    EXPECT_TRUE(reported);

    QList<bool> reports;
    manager->Load(AdZone::DailyReward, [&](bool ready) { reports.append(ready); });
    // One is the preload that timed out, the other the fresh load.
    ASSERT_EQ(tapsell->loads.size(), 2);
    // The answer of the load that timed out comes too late to count.
    tapsell->pendingLoads.front()(RewardedAdLoadResponse::Failed(u"late"_s));
    adivery->FinishLoads(false);
    // Had the late failure counted for the new load, both networks would have failed by now and a
    // false would be here.
    EXPECT_TRUE(reports.isEmpty());
    tapsell->FinishLoads(true);
    EXPECT_EQ(reports, QList<bool>{true});
}

TEST_F(AdManagerTest, AnAdThatBecomesReadyUnannouncedIsNoticedOnTheNextFrame) {
    Build();
    Show();
    // Sets the flag without ending the load, so no callback tells the manager. It has to ask again
    // on its own, which it does once the clock moves.
    adivery->isReady = true;
    EXPECT_EQ(adivery->shows, 0);
    Wait(0.05);
    EXPECT_EQ(adivery->shows, 1);
}

TEST_F(AdManagerTest, ASlowFirstNetworkIsPassedByWhenThePolicyAllowsIt) {
    const struct {
        const char* what;
        Flags flags;
        double secondsToWait;
        int adiveryShows;
        QStringList outcomes;
    } cases[] = {
        {"not ready may pass", {}, 0, 1, {}},
        {"not ready waits, then the deadline passes", {.onNotReady = false}, 9.9, 0, {}},
        {"not ready waits until the deadline", {.onNotReady = false}, FirstFrameAfter(10), 1, {}},
        {"the deadline ends the show",
         {.onNotReady = false, .onLoadTimeout = false},
         FirstFrameAfter(10),
         0,
         {u"Ad load deadline expired."_s}},
    };
    // Adivery has an ad and Tapsell's load hangs in each case. With onNotReady the show passes on
    // without waiting; without it Adivery gets its turn after 10 seconds. With onLoadTimeout off
    // as well, the deadline ends the show with a message.
    for (const auto& [what, flags, secondsToWait, adiveryShows, expected] : cases) {
        SCOPED_TRACE(what);
        outcomes.clear();
        Build(flags);
        adivery->FinishLoads(true);
        Show();
        Wait(secondsToWait);
        EXPECT_EQ(tapsell->shows, 0);
        EXPECT_EQ(adivery->shows, adiveryShows);
        EXPECT_EQ(outcomes, expected);
    }
}

TEST_F(AdManagerTest, TheDeadlineCountsFromTheShowInRealTime) {
    Build({.onNotReady = false});
    // A deadline counted from Build would have passed before the show began. The show must still
    // last its own 10 seconds, to the 35th.
    Wait(25);
    Show();
    Wait(9.9);
    EXPECT_TRUE(outcomes.isEmpty());
    // Neither network has an ad by then.
    Wait(FirstFrameAfter(0.1));
    EXPECT_EQ(outcomes, QStringList{u"Ad load deadline expired."_s});
}

TEST_F(AdManagerTest, AFailedLoadIsPassedByOnlyWhenThePolicyAllowsIt) {
    Build();
    Show();
    tapsell->FinishLoads(false);
    EXPECT_EQ(adivery->shows, 0);
    // The show was waiting for this ad and starts within the callback, without the clock moving.
    adivery->FinishLoads(true);
    EXPECT_EQ(adivery->shows, 1);

    Build({.onLoadFailure = false});
    Show();
    tapsell->FinishLoads(false);
    adivery->FinishLoads(true);
    Wait(FirstFrameAfter(10));
    // Adivery was ready the whole time. With this switch off, neither Tapsell's failure nor the
    // passing deadline hands the show over, and it ends by the deadline.
    EXPECT_EQ(adivery->shows, 0);
    EXPECT_EQ(outcomes, QStringList{u"Ad load deadline expired."_s});
}

TEST_F(AdManagerTest, AShowThatFailsBeforeItStartsTriesTheNextNetworkWhenAllowed) {
    Build();
    tapsell->FinishLoads(true);
    adivery->FinishLoads(true);
    Show();
    // The end comes without a start, so the user has seen nothing and the next network may try.
    // When that one fails too, the message is a general one and not that of a network.
    tapsell->end(RewardedAdShowResponse::Failed(u"no video"_s));
    ASSERT_EQ(adivery->shows, 1);
    adivery->end(RewardedAdShowResponse::Failed(u"no video either"_s));
    EXPECT_EQ(outcomes, QStringList{u"All providers failed."_s});
    // Each shown network loads its next ad, by itself where it does so.
    EXPECT_EQ(tapsell->loads.size(), 2);
    EXPECT_EQ(adivery->reloadsObserved, QStringList{u"a-daily"_s});

    Build({.onShowFailure = false});
    tapsell->FinishLoads(true);
    Show();
    // The failure carries no text of its own, so the caller is given "Ad unavailable."
    tapsell->end(RewardedAdShowResponse::Failed({}));
    EXPECT_EQ(adivery->shows, 0);
    EXPECT_EQ(outcomes.last(), u"Ad unavailable."_s);
}

TEST_F(AdManagerTest, AFailureAfterTheAdStartedEndsTheShowWithIt) {
    Build();
    tapsell->FinishLoads(true);
    adivery->FinishLoads(true);
    Show();
    tapsell->start();
    // The network is saved as last shown when its ad starts, not when it ends.
    EXPECT_EQ(LastShown(), u"tapsell"_s);
    Wait(60);
    EXPECT_TRUE(outcomes.isEmpty()) << "A started show has no deadline.";
    // After a start there is no second try, even though Adivery is ready, and the network's own
    // message reaches the caller.
    tapsell->end(RewardedAdShowResponse::Failed(u"video broke"_s));
    EXPECT_EQ(outcomes, QStringList{u"video broke"_s});
    EXPECT_EQ(adivery->shows, 0);
}

TEST_F(AdManagerTest, EachShowEndsInOneOutcomeWhateverComesLateOrTwice) {
    Build();
    tapsell->FinishLoads(true);
    adivery->FinishLoads(true);
    Show();
    // Copies keep the callbacks of the first attempt, to be called after the show has moved on to
    // the other network.
    const Action<> firstStart = tapsell->start;
    const Action<RewardedAdShowResponse> firstEnd = tapsell->end;
    firstEnd(RewardedAdShowResponse::Failed(u"no video"_s));
    ASSERT_EQ(adivery->shows, 1);

    // Both calls belong to an attempt that has already failed: the start must not save Tapsell as
    // last shown, and the reward must not be paid.
    firstStart();
    firstEnd(RewardedAdShowResponse::Rewarded());
    EXPECT_EQ(LastShown(), QString());
    adivery->start();
    adivery->start();
    adivery->end(RewardedAdShowResponse::Dismissed());
    // The first end decides. A reward after the dismissal is dropped.
    adivery->end(RewardedAdShowResponse::Rewarded());
    EXPECT_EQ(outcomes, QStringList{u"dismissed"_s});
    EXPECT_EQ(LastShown(), u"adivery"_s);
}

TEST_F(AdManagerTest, OnlyOneShowRunsAtATime) {
    Build();
    tapsell->FinishLoads(true);
    Show();
    Show();
    // The second caller is turned away at once, and the running show still ends with its own
    // reward.
    EXPECT_EQ(outcomes, QStringList{u"An ad operation is already active."_s});
    tapsell->end(RewardedAdShowResponse::Rewarded());
    EXPECT_EQ(outcomes, (QStringList{u"An ad operation is already active."_s, u"rewarded"_s}));
    EXPECT_EQ(tapsell->shows, 1);
}

TEST_F(AdManagerTest, RoundRobinTakesTurnsFromShowToShow) {
    Build({.mode = u"round_robin"_s});
    QStringList shown;
    for (int show = 0; show < 3; ++show) {
        // Set anew in each round, because a show uses up the ad of its network.
        tapsell->isReady = adivery->isReady = true;
        Show();
        // A callback that is still held tells which network was shown. The exchange below empties
        // it again; otherwise Tapsell would seem to be shown in every later round.
        FakeProvider* network = tapsell->end ? tapsell : adivery;
        shown.append(network->ProviderName());
        network->start();
        std::exchange(network->end, {})(RewardedAdShowResponse::Rewarded());
    }
    EXPECT_EQ(shown, (QStringList{u"tapsell"_s, u"adivery"_s, u"tapsell"_s}));
    EXPECT_EQ(outcomes, QStringList(3, u"rewarded"_s));
}

TEST_F(AdManagerTest, WhatANetworkOrACallerThrowsStaysWithIt) {
    Build();
    tapsell->isReady = adivery->isReady = true;
    tapsell->brokenCall = u"show"_s;
    int rewards = 0;
    // Tapsell throws from Show and Adivery takes over. The caller's reward function then throws as
    // well, which is logged and does not come out of end. The other two callbacks are empty.
    manager->ShowRewarded(AdZone::DailyReward,
                          [&] {
                              ++rewards;
                              throw std::runtime_error("the caller broke");
                          },
                          {}, {});
    adivery->end(RewardedAdShowResponse::Rewarded());
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(log.Contains(u"show broke"_s));
    EXPECT_TRUE(log.Contains(u"the caller broke"_s));

    // A network that throws when asked for readiness counts as not ready, so the show goes to
    // Adivery.
    tapsell->brokenCall = u"ready"_s;
    adivery->isReady = true;
    Show();
    ASSERT_EQ(adivery->shows, 2);
    adivery->end(RewardedAdShowResponse::Dismissed());
    EXPECT_EQ(outcomes, QStringList{u"dismissed"_s});

    // Ends the load in flight, so that the next Load has to call the broken method instead of
    // joining.
    tapsell->FinishLoads(false);
    tapsell->brokenCall = u"load"_s;
    std::optional<bool> loaded;
    manager->Load(AdZone::DailyReward, [&](bool ready) { loaded = ready; });
    adivery->FinishLoads(false);
    // A load that throws counts as failed, so the report is false once Adivery has failed too.
    EXPECT_EQ(loaded, false);
    EXPECT_TRUE(log.Contains(u"load broke"_s));
}

TEST_F(AdManagerTest, AValidPolicyIsStoredAndTakesTheNextShow) {
    Build();
    // Neither an empty value nor a policy with just one field is accepted, and the store stays
    // empty.
    EXPECT_FALSE(manager->ApplyPolicy(JsonValue()));
    EXPECT_FALSE(manager->ApplyPolicy(JsonValue::Parse(u"{\"enabled\":false}"_s)));
    EXPECT_EQ(AdPolicyStore(Environment).LoadPolicy(), QString());

    tapsell->isReady = true;
    Show();
    // Applied while a show is running: that show still pays its reward, and the one after it is
    // refused.
    EXPECT_TRUE(manager->ApplyPolicy(PolicyWith({.enabled = false})));
    tapsell->end(RewardedAdShowResponse::Rewarded());
    Show();
    EXPECT_EQ(outcomes, (QStringList{u"rewarded"_s, u"Ads are disabled."_s}));

    // The next start adopts it, and falls back to the default when the stored text is broken.
    Build();
    Show();
    AdPolicyStore(Environment).SavePolicy(u"{\"schema_version\":1"_s);
    Build();
    tapsell->isReady = true;
    Show();
    // This entry comes from the show before the stored text was broken. The last show adds none,
    // as it runs under the default policy, which the count of one show on the new network
    // confirms.
    EXPECT_EQ(outcomes.last(), u"Ads are disabled."_s);
    EXPECT_EQ(tapsell->shows, 1);
}

} // namespace
