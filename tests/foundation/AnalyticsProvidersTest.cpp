/*
 * Checks how one analytics event turns into the calls that each enabled client makes. The calls
 * are read from a journal file, which TakeCalls empties each time, so an expectation sees only
 * what was written since the previous one. The Firebase service is a fake whose start the test
 * completes by hand, which lets it track events before the start, after it and after a failed one.
 */
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/analytics/AnalyticsService.h"
#include "foundation/analytics/IFirebaseService.h"
#include "foundation/analytics/providers/AnalyticsJournal.h"
#include "platform/async/Completion.h"
#include "platform/json/JsonValue.h"
#include "support/PlatformTest.h"

#include <QFile>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct FakeFirebase final : IFirebaseService {
    Task<bool> Initialization() override { return started.Wait(); }
    // True as soon as the start has completed, whether with true or with false. A failed start can
    // therefore be told only by the result of Initialization.
    bool IsReady() const override { return started.IsCompleted(); }
    void SetUserId(const QString& id) override { userId = id; }
    void RegisterPushForCurrentUser(bool) override {}

    Completion<bool> started;
    QString userId;
};

// The opposite case is an empty configuration, as in the Firebase tests below: there Firebase is
// on and the other clients are off.
const AnalyticsConfig AllButFirebase{.enableGameAnalytics = true,
                                     .enableMetrix = true,
                                     .enableAppMetrica = true,
                                     .appMetricaApiKey = u"secret"_s,
                                     .metrixIosAppId = u"app"_s,
                                     .enableFirebaseAnalytics = false};

class AnalyticsProvidersTest : public PlatformTest {
protected:
    /// Empties the journal, and answers its calls as `Client.Call[arguments]` with ' for ".
    static QStringList TakeCalls() {
        QStringList calls;
        // The journal holds one JSON object on each line, so a line cut in half would not parse
        // into a call.
        for (const QString& line :
             QString::fromUtf8(DataFolder::ReadFile(AnalyticsJournal::FileName)).split(u'\n', Qt::SkipEmptyParts)) {
            const JsonValue call = JsonValue::Parse(line);
            // Single quotes let the expected texts stand in C++ strings without escapes.
            calls.append(call["client"].Text() + u'.' + call["call"].Text() +
                         call["arguments"].ToJson().replace(u'"', u'\''));
        }
        QFile::remove(DataFolder::FilePath(AnalyticsJournal::FileName));
        return calls;
    }

    QStringList CallsFor(const AnalyticsEvent& analyticsEvent, const AnalyticsConfig& config = AllButFirebase) {
        // Completed before the service exists, so that no event is held back waiting for Firebase.
        // Several tests call this helper more than once, so completing again has to be harmless.
        firebase.started.Complete(true);
        AnalyticsService service(config, &firebase);
        // Throws away what the service wrote while it was being set up; the calls returned below
        // are those of the event alone.
        TakeCalls();
        service.Track(analyticsEvent);
        return TakeCalls();
    }

    FakeFirebase firebase;
};

TEST_F(AnalyticsProvidersTest, EachEnabledClientIsStartedOnceAndTheKeyIsNotWrittenDown) {
    // Without a configuration no client takes the event, and nothing is written at all.
    AnalyticsService().Track(AnalyticsEvents::StoreOpen());
    EXPECT_THAT(TakeCalls(), IsEmpty());

    AnalyticsService(AllButFirebase).Initialize();
    EXPECT_THAT(TakeCalls(),
                ElementsAre(u"GameAnalytics.Initialize[]"_s, u"GameAnalytics.SetCustomDimension01['Myket']"_s,
                            u"Metrix.Initialize['app']"_s, u"Metrix.SetStore['cafebazaar']"_s,
                            u"AppMetrica.Activate[false,true,{'store':'Myket'}]"_s));

    // AppMetrica is enabled here without a key. It makes no call, not even for its start, and
    // leaves one warning in the log.
    AnalyticsService({.enableAppMetrica = true}).Track(AnalyticsEvents::StoreOpen());
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(log.warnings.size(), 1);
}

TEST_F(AnalyticsProvidersTest, OnlyAPriceOfPlainDigitsIsRevenue) {
    const auto purchase = [](const QString& price) {
        return AnalyticsEvent{u"purchase_verified"_s}.With(u"product_id"_s, u"p"_s).With(u"price"_s, price);
    };
    // The same 505 takes a different unit in each client: 50 for GameAnalytics, a tenth without
    // the remainder; 505 as it is for Metrix; and 505000, a thousand times as much, for
    // AppMetrica.
    EXPECT_THAT(CallsFor(purchase(u"505"_s)),
                ElementsAre(u"GameAnalytics.NewBusinessEvent['USD',50,'iap','p','shop']"_s,
                            u"Metrix.NewRevenue['kvbuy',505,0]"_s,
                            u"AppMetrica.ReportRevenue[505000,'USD','p',1,{'product_id':'p','price':'505'}]"_s,
                            u"AppMetrica.SendEventsBuffer[]"_s,
                            u"AppMetrica.ReportEvent['purchase_verified',{'product_id':'p','price':'505'}]"_s));
    // "+505" would pass an ordinary conversion to a number, so the digits themselves have to be
    // checked, and 0 has only digits but is no revenue. Each of these leaves a single call and no
    // revenue.
    for (const QString& price : {u"+505"_s, u"0"_s, u"free"_s}) {
        EXPECT_EQ(CallsFor(purchase(price)).size(), 1);
    }
}

TEST_F(AnalyticsProvidersTest, FlowsAndDesignEventsTakeEachServicesForm) {
    EXPECT_THAT(CallsFor(AnalyticsEvents::ResourceSink(u"Coin"_s, 20, u"Shop"_s, u"x"_s)),
                ElementsAre(u"GameAnalytics.NewResourceEvent['Sink','Coin',20,'Shop','x']"_s,
                            u"AppMetrica.ReportEvent['currency_spent',"
                            "{'currency_type':'Coin','amount':'20','item_id':'x','spent_on':'Shop'}]"_s));
    // With no currency there is no resource call to GameAnalytics, while AppMetrica still reports
    // the event with a null. The missing item id is replaced by the source, "Shop".
    EXPECT_THAT(CallsFor(AnalyticsEvents::ResourceSource({}, 5, u"Shop"_s, {})),
                ElementsAre(u"AppMetrica.ReportEvent['currency_earned',"
                            "{'currency_type':null,'amount':'5','item_id':'Shop','source':'Shop'}]"_s));
    EXPECT_THAT(CallsFor(AnalyticsEvents::Design({u"a"_s, u"b"_s})),
                ElementsAre(u"GameAnalytics.NewDesignEvent['a:b']"_s,
                            u"AppMetrica.ReportEvent['design_event',{'event_id':'a:b'}]"_s));
}

TEST_F(AnalyticsProvidersTest, TheProfileBecomesUserProperties) {
    // One character longer than the 24 that Firebase allows in a property's name. AppMetrica gets
    // the property below, and Firebase does not.
    const QString longName(25, u'n');
    AnalyticsEvent profile =
        *AnalyticsEvents::Profile().Id(u"me"_s).Number(u"coins"_s, 250).String(longName, u"7"_s).Build();
    // Added past the profile's builder, so it does not become a user property for either client.
    profile.With(u"unmarked"_s, u"x:1"_s);

    EXPECT_THAT(CallsFor(profile),
                ElementsAre(u"AppMetrica.SetUserProfileId['me']"_s,
                            u"AppMetrica.ReportUserProfile[{'coins':250,'%1':'7'}]"_s.arg(longName)));
    EXPECT_THAT(CallsFor(profile, {}), ElementsAre(u"FirebaseAnalytics.SetUserProperty['coins','250']"_s));
    // Firebase takes the id through its service and not as a journal call, so it is looked for in
    // the fake.
    EXPECT_EQ(firebase.userId, u"me"_s);
}

TEST_F(AnalyticsProvidersTest, FirebaseGetsTypedValuesWithinItsLimits) {
    // The trophy added to this text is two UTF-16 units, which makes 101 in all against Firebase's
    // limit of 100. A plain cut after 100 would leave half of the character, so the whole of it
    // goes and 99 remain.
    const QString longText(99, u'x');
    // Only team_power becomes a number. "inf" has no form in JSON and stays text, as does
    // league_id although it is all digits; GA_x is left out because of its reserved prefix.
    AnalyticsEvent analyticsEvent{u"e"_s,
                                  {{u"team_power"_s, u"71.5"_s},
                                   {u"price"_s, u"inf"_s},
                                   {u"league_id"_s, u"12"_s},
                                   {u"GA_x"_s, u"1"_s},
                                   {u"text"_s, longText + u"🏆"_s}}};
    EXPECT_THAT(CallsFor(analyticsEvent, {}),
                ElementsAre(u"FirebaseAnalytics.LogEvent['e',"
                            "{'team_power':71.5,'price':'inf','league_id':'12','text':'%1'}]"_s.arg(longText)));

    for (int i = 0; i < 30; ++i) {
        analyticsEvent.With(u"p%1"_s.arg(i), u""_s);
    }
    // Firebase takes 25 parameters. Four of the first five count, since GA_x is dropped, so 21
    // more fit: p0 to p20.
    EXPECT_TRUE(CallsFor(analyticsEvent, {}).value(0).endsWith(u"'p20':''}]"));

    // One name for each rule: a reserved prefix, a leading digit, a character that is not allowed,
    // and 41 characters where 40 is the limit. Such an event is dropped with a warning and not
    // renamed.
    for (const QString& name : {u"ga_x"_s, u"1x"_s, u"a-b"_s, QString(41, u'a')}) {
        EXPECT_THAT(CallsFor({name}, {}), IsEmpty());
        EXPECT_TRUE(log.Contains(u"Invalid Firebase event name: "_s + name));
    }
}

TEST_F(AnalyticsProvidersTest, TheNewestEventsWaitForFirebase) {
    AnalyticsService service({}, &firebase);
    for (int step = 1; step <= 300; ++step) {
        service.Track(AnalyticsEvents::TutorialStep({}, step));
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());

    firebase.started.Complete(true);
    const QStringList calls = TakeCalls();
    // The queue holds 256 events and drops the oldest ones. Of steps 1 to 300 the first 44 are
    // lost, so the calls begin with step 45.
    ASSERT_EQ(calls.size(), 256);
    EXPECT_EQ(calls.first(), u"FirebaseAnalytics.LogEvent['tutorial_step',{'step_number':45}]"_s);
}

TEST_F(AnalyticsProvidersTest, NothingIsSentToAFirebaseThatFailedToStart) {
    AnalyticsService service({}, &firebase);
    service.Track(AnalyticsEvents::StoreOpen());
    // The event tracked before is discarded with the failed start, and the one tracked after must
    // not be queued either, since nothing would ever send it.
    firebase.started.Complete(false);
    service.Track(AnalyticsEvents::StoreOpen());
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AnalyticsProvidersTest, TheJournalStaysBoundedAndKeepsItsNewestLinesWhole) {
    // An argument is handed over as finished JSON, which is why the quotes are part of the text.
    // At about 10,000 bytes a line, 120 lines come to some 1.2 million.
    const QString padding = u'"' + QString(10'000, u'x') + u'"';
    for (int i = 0; i < 120; ++i) {
        AnalyticsJournal::Append(u"Client"_s, QString::number(i), {padding});
        // Checked after every line and not once at the end, so the file may not exceed its limit
        // even for a moment between two calls.
        ASSERT_LE(QFile(DataFolder::FilePath(AnalyticsJournal::FileName)).size(), AnalyticsJournal::MaxBytes);
    }
    const QStringList calls = TakeCalls();
    // Trimming has to leave a good part of the journal; a version that simply emptied the file
    // when it was full could fail here.
    ASSERT_GT(calls.size(), 20);
    EXPECT_TRUE(calls.last().startsWith(u"Client.119["));
}

} // namespace
