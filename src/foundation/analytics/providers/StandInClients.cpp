/*
 * Implements four analytics clients that write down their calls instead of sending them. Each
 * override hands its method name and arguments to the Journal member of its class, which turns
 * every argument into JSON and appends the result under the client's name. The factories at the
 * end return the classes as interface pointers.
 */
#include "foundation/analytics/providers/StandInClients.h"

#include "foundation/analytics/providers/AnalyticsJournal.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"

namespace {

QString ToJson(const auto& value) {
    return Json::Serialize(value);
}

// Writes one JSON object with the members in list order: a = 1 and b = 2 give {"a":1,"b":2}, and
// an empty list gives {}. Overload resolution prefers this non-template to the generic version for
// such a list.
QString ToJson(const QList<TypedValue>& values) {
    QStringList members;
    for (const TypedValue& member : values) {
        members.append(ToJson(member.name) + u':' +
                       std::visit([](const auto& value) { return ToJson(value); }, member.value));
    }
    return u'{' + members.join(u',') + u'}';
}

struct Journal {
    QString client;

    void operator()(const QString& call, const auto&... arguments) const {
        AnalyticsJournal::Append(client, call, {ToJson(arguments)...});
    }
};

// The overrides are private here but public calls through the interface still reach them, as
// access is checked on the static type.
class GameAnalyticsStandIn final : public IGameAnalyticsClient {
    void Initialize() override { _note(u"Initialize"_s); }
    void SetCustomDimension01(const QString& dimension) override { _note(u"SetCustomDimension01"_s, dimension); }
    void NewBusinessEvent(const QString& currency, int amount, const QString& itemType, const QString& itemId,
                          const QString& cartType) override {
        _note(u"NewBusinessEvent"_s, currency, amount, itemType, itemId, cartType);
    }
    void NewResourceEvent(FlowType flowType, const QString& currency, float amount, const QString& itemType,
                          const QString& itemId) override {
        // Written as a word, since the enum would otherwise need its own serialization.
        const QString flow = flowType == FlowType::Source ? u"Source"_s : u"Sink"_s;
        _note(u"NewResourceEvent"_s, flow, currency, amount, itemType, itemId);
    }
    void NewDesignEvent(const QString& eventId) override { _note(u"NewDesignEvent"_s, eventId); }

    Journal _note{u"GameAnalytics"_s};
};

class MetrixStandIn final : public IMetrixClient {
    void Initialize(const QString& appId) override { _note(u"Initialize"_s, appId); }
    void SetStore(const QString& store) override { _note(u"SetStore"_s, store); }
    void NewRevenue(const QString& slug, double amount, int currency) override {
        // The currency stays a number, such as 1 for the CurrencyUsd of MetrixAnalyticsProvider.
        _note(u"NewRevenue"_s, slug, amount, currency);
    }

    Journal _note{u"Metrix"_s};
};

class AppMetricaStandIn final : public IAppMetricaClient {
    // The API key stays out of the journal.
    void Activate(const Configuration& configuration) override {
        _note(u"Activate"_s, configuration.tracksRevenueAutomatically, configuration.logs,
              configuration.appEnvironment);
    }
    void ReportEvent(const QString& name) override { _note(u"ReportEvent"_s, name); }
    void ReportEvent(const QString& name, const QString& attributesJson) override {
        // Parsed first so that the attributes are nested as JSON. Passed on as text, they would
        // become one quoted and escaped string.
        _note(u"ReportEvent"_s, name, JsonValue::Parse(attributesJson));
    }
    void ReportRevenue(const Revenue& revenue) override {
        _note(u"ReportRevenue"_s, revenue.priceMicros, revenue.currency, revenue.productId, revenue.quantity,
              JsonValue::Parse(revenue.payload));
    }
    void SendEventsBuffer() override { _note(u"SendEventsBuffer"_s); }
    void SetUserProfileId(const QString& profileId) override { _note(u"SetUserProfileId"_s, profileId); }
    void ReportUserProfile(const QList<TypedValue>& attributes) override { _note(u"ReportUserProfile"_s, attributes); }

    Journal _note{u"AppMetrica"_s};
};

class FirebaseAnalyticsStandIn final : public IFirebaseAnalyticsClient {
    void LogEvent(const QString& name, const QList<TypedValue>& parameters) override {
        // The list takes the TypedValue overload, so the parameters form one object and not an
        // array.
        _note(u"LogEvent"_s, name, parameters);
    }
    void SetUserProperty(const QString& name, const QString& value) override {
        _note(u"SetUserProperty"_s, name, value);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { _note(u"SetAnalyticsCollectionEnabled"_s, enabled); }
    void SetUserId(const QString& userId) override { _note(u"SetUserId"_s, userId); }

    Journal _note{u"FirebaseAnalytics"_s};
};

} // namespace

std::unique_ptr<IGameAnalyticsClient> StandInClients::GameAnalytics() {
    return std::make_unique<GameAnalyticsStandIn>();
}

std::unique_ptr<IMetrixClient> StandInClients::Metrix() {
    return std::make_unique<MetrixStandIn>();
}

std::unique_ptr<IAppMetricaClient> StandInClients::AppMetrica() {
    return std::make_unique<AppMetricaStandIn>();
}

std::unique_ptr<IFirebaseAnalyticsClient> StandInClients::FirebaseAnalytics() {
    return std::make_unique<FirebaseAnalyticsStandIn>();
}
