/*
 * Declares the interfaces through which the analytics providers reach the outside services, along
 * with the value types they pass. A provider owns its client through a unique_ptr to the
 * interface, which is why each interface has a virtual destructor. The provider starts its client
 * and checks and converts the event's texts; the client receives values ready to send.
 */
#pragma once

#include <QList>
#include <QMap>

#include <memory>
#include <variant>

// The calls that the providers make into the clients of the outside services.

/// The store that the services are told the game came from.
inline constexpr QLatin1StringView ReportedStore("Myket");

// A named value that keeps its type. The Firebase provider turns a numeric parameter "250" into a
// qint64 and "2.5" into a double; other parameters stay text.
struct TypedValue {
    QString name;
    std::variant<qint64, double, QString> value;
};

class IGameAnalyticsClient {
public:
    // The direction of a resource event. The amount itself is positive both ways.
    enum class FlowType { Source, Sink };

    virtual ~IGameAnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual void SetCustomDimension01(const QString& dimension) = 0;
    // `amount` is in hundredths of the currency: 2500 with US dollars is 25 dollars.
    virtual void NewBusinessEvent(const QString& currency, int amount, const QString& itemType, const QString& itemId,
                                  const QString& cartType) = 0;
    virtual void NewResourceEvent(FlowType flowType, const QString& currency, float amount, const QString& itemType,
                                  const QString& itemId) = 0;
    virtual void NewDesignEvent(const QString& eventId) = 0;
};

class IMetrixClient {
public:
    virtual ~IMetrixClient() = default;

    virtual void Initialize(const QString& appId) = 0;
    virtual void SetStore(const QString& store) = 0;
    virtual void NewRevenue(const QString& slug, double amount, int currency) = 0;
};

class IAppMetricaClient {
public:
    struct Configuration {
        QString apiKey;
        // Stays off where revenue is reported by hand, or a purchase could be counted twice.
        bool tracksRevenueAutomatically = false;
        bool logs = false;
        QMap<QString, QString> appEnvironment;
    };

    struct Revenue {
        // Millionths of the currency's unit: 25,000,000 is 25 dollars.
        qint64 priceMicros = 0;
        QString currency;
        QString productId;
        int quantity = 0;
        QString payload;
    };

    virtual ~IAppMetricaClient() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ReportEvent(const QString& name) = 0;
    // `attributesJson` is the text of a JSON object.
    virtual void ReportEvent(const QString& name, const QString& attributesJson) = 0;
    virtual void ReportRevenue(const Revenue& revenue) = 0;
    virtual void SendEventsBuffer() = 0;
    virtual void SetUserProfileId(const QString& profileId) = 0;
    virtual void ReportUserProfile(const QList<TypedValue>& attributes) = 0;
};

class IFirebaseAnalyticsClient {
public:
    virtual ~IFirebaseAnalyticsClient() = default;

    virtual void LogEvent(const QString& name, const QList<TypedValue>& parameters) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& userId) = 0;
};
