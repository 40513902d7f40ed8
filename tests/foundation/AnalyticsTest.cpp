/*
 * Sends events through the static analytics calls and compares, as text, what a recording provider
 * received. A RecordedAnalytics object has to be alive when an event is sent for it to show in
 * All(), so the place of its declaration within a test matters. One-time events are also
 * remembered in the ReportedDesignEvents record, which the tests read or empty through
 * DataManager.
 */
#include "foundation/analytics/Analytics.h"

#include "foundation/analytics/AnalyticsProfile.h"
#include "foundation/analytics/AnalyticsService.h"
#include "foundation/analytics/OnboardingAnalytics.h"
#include "foundation/store/Keys.h"
#include "support/PlatformTest.h"
#include "support/RecordedAnalytics.h"

using testing::ElementsAre;

namespace {

using AnalyticsTest = PlatformTest;

// Throws from Track whether it is enabled or not, so a wrongly attempted send to the disabled one
// would show as an extra warning in the log.
struct BrokenProvider final : IAnalyticsProvider {
    explicit BrokenProvider(bool isEnabled) : isEnabled(isEnabled) {}

    QString ProviderName() const override { return u"Broken"_s; }
    bool IsEnabled() const override { return isEnabled; }
    void Initialize() override {}
    void Track(const AnalyticsEvent&) override { throw std::runtime_error("offline"); }

    bool isEnabled;
};

// A missing optional loses its name as well, while an empty text keeps it, as in "product_id=".
// Setting b to 1, then a, then b to 3 gives "b=3, a=2": the later value replaces the earlier one
// but stays in its first position.
TEST_F(AnalyticsTest, ValuesAreWrittenPlainlyAndMissingOnesLeftOut) {
    const RecordedAnalytics analytics;
    Analytics::Track(AnalyticsEvents::PlayerTrainComplete({}, 7.456f, 70, true));
    Analytics::Track(AnalyticsEvents::PurchaseFailed(u""_s, IapStore::Myket, {}, u"why"_s, u"7"_s));
    Analytics::Track(AnalyticsEvents::PurchaseInitiated(u"p"_s, {}, {}, 0));
    Analytics::Track(AnalyticsEvent{u"x"_s}.With(u"b"_s, u"1"_s).With(u"a"_s, u"2"_s).With(u"b"_s, u"3"_s));
    EXPECT_THAT(analytics.All(),
                ElementsAre(u"player_train_complete power_gained=7.46, new_power=70, skipped_with_premium=true"_s,
                            u"purchase_failed product_id=, store=myket, error_code=7, reason=why"_s,
                            u"purchase_initiated product_id=p"_s, u"x b=3, a=2"_s));
}

TEST_F(AnalyticsTest, AFailingProviderStopsNeitherTheOthersNorTheSender) {
    auto service = std::make_unique<AnalyticsService>();
    const auto broken = std::make_shared<BrokenProvider>(true);
    // One provider given twice and a disabled one must add up to a single warning, so the
    // duplicate counts once and the disabled one is passed over.
    for (const auto& provider : {broken, broken, std::make_shared<BrokenProvider>(false)}) {
        service->RegisterProvider(provider);
    }
    ServiceLocator::Register(std::move(service));
    const RecordedAnalytics analytics;

    Analytics::Track(AnalyticsEvents::StoreOpen());
    EXPECT_THAT(analytics.All(), ElementsAre(u"store_open"_s));
    EXPECT_THAT(log.warnings, ElementsAre(u"[Analytics] Provider 'Broken' failed: offline"_s));
}

TEST_F(AnalyticsTest, AOneTimeEventIsUsedUpOnlyWhenItCouldBeSent) {
    const auto report = [] {
        DesignAnalytics::TrackOnce({u"startup"_s, u"1_signup"_s});
        DesignAnalytics::TrackOnce({});
        OnboardingAnalytics::TutorialStep(u"intro"_s, 3);
        OnboardingAnalytics::TutorialStart({});
    };
    // Nobody receives this round. If it used the events up, the next round would send nothing and
    // the recorded list would be empty.
    report();
    const RecordedAnalytics analytics;
    report();
    report();
    EXPECT_THAT(analytics.All(), ElementsAre(u"design_event event_id=startup:1_signup"_s,
                                             u"tutorial_step sequence_id=intro, step_number=3"_s));
    EXPECT_THAT(DataManager::Get<ReportedDesignEvents>(),
                ElementsAre(u"startup:1_signup"_s, u"tutorial_step:intro:3"_s));
}

TEST_F(AnalyticsTest, TheLaunchReportsTheInstalledVersionOrTheFallback) {
    const RecordedAnalytics analytics;
    OnboardingAnalytics::AppLaunch();
    EXPECT_TRUE(log.Contains(u"[AppVersion] Failed to read native versionCode"_s));

    // Emptying the record keeps the first launch from holding back the second.
    DataManager::Set<ReportedDesignEvents>({});
    application.SetVersionCode(40);
    OnboardingAnalytics::AppLaunch();
    // value() gives an empty text for an index that does not exist, so an unreported launch fails
    // the check instead of stopping the program.
    EXPECT_TRUE(analytics.All().value(0).startsWith(u"app_launch version=2, network_type="));
    EXPECT_TRUE(analytics.All().value(1).startsWith(u"app_launch version=40,"));
}

// The profile with an empty id sends nothing, so one event is expected from two calls. Numbers are
// marked n: and texts s:, while profile_id has no mark. Records that were not set still appear, as
// n:0.
TEST_F(AnalyticsTest, TheProfileMarksEachTypeAndSkipsEmptyTexts) {
    const RecordedAnalytics analytics;
    DataManager::Set<PlayerId>(u"me"_s);
    DataManager::Set<Level>(4);
    DataManager::Set<CashAmount>(2'500'000);
    AnalyticsProfile::Send(AnalyticsEvents::Profile().Id({}));
    AnalyticsProfile::ReportSnapshot({}, u"active"_s);
    EXPECT_THAT(analytics.All(),
                ElementsAre(u"user_profile profile_id=me, coach_level=n:4, trophy_count=n:0, coin_balance=n:0, "
                            "cash_balance=n:2500000, active_tag=s:active"_s));
}

} // namespace
