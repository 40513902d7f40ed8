/*
 * Holds events in a queue until the messaging service's start has finished, then sends them oldest
 * first and later ones directly. If the start fails, the queue is emptied and further events are
 * dropped. On the way out, names that break the service's rules are refused, long values are cut
 * and known numeric parameters get a numeric type. A profile event becomes a user id and user
 * properties instead of a logged event.
 */
#include "foundation/analytics/providers/FirebaseAnalyticsProvider.h"

#include "foundation/analytics/AnalyticsNames.h"
#include "foundation/analytics/ProfileUpdateBuilder.h"
#include "foundation/text/Truncation.h"
#include "platform/core/Log.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using namespace AnalyticsParams;

constexpr int MaxPendingEvents = 256;
constexpr int MaxParameters = 25;
constexpr int MaxNameLength = 40;
constexpr int MaxValueLength = 100;
constexpr int MaxPropertyNameLength = 24;
constexpr int MaxPropertyValueLength = 36;

// Only parameters named here are sent as numbers. A new numeric parameter that isn't added goes
// out as text.
const QStringList NumericParameters = {Amount,      Price,        PriceToman,    OriginalPrice, DiscountPercent,
                                       LeagueCount, TeamCount,    TeamStarCount, TeamPower,     ContractDurationDays,
                                       TargetRank,  CurrentPower, PowerGained,   NewPower,      DurationSec,
                                       StepNumber,  u"value"_s};

bool IsValidName(const QString& name, int maxLength) {
    // Refuses the reserved prefixes in any letter case: "Ga_x" fails, while "gate" passes. The \z,
    // unlike $, also refuses a line break at the end.
    static const QRegularExpression pattern(uR"(\A(?!(?i:firebase_|google_|ga_))[A-Za-z][A-Za-z0-9_]*\z)"_s);
    return name.size() <= maxLength && pattern.match(name).hasMatch();
}

TypedValue ParameterValue(const QString& key, const QString& value) {
    if (NumericParameters.contains(key)) {
        bool isNumber = false;
        // Whole numbers are tried first, to keep them exact: "250" becomes an integer and "2.5" a
        // double.
        if (const qint64 whole = value.toLongLong(&isNumber); isNumber) {
            return {key, whole};
        }
        if (const double number = value.toDouble(&isNumber); isNumber && std::isfinite(number)) {
            return {key, number};
        }
    }
    return {key, Truncated(value, MaxValueLength)};
}

} // namespace

void FirebaseAnalyticsProvider::Initialize() {
    // The flag is set only when the provider is enabled, and never reset, so repeated calls start
    // a single wait and a failed start isn't tried again.
    if (IsEnabled() && !std::exchange(_initializing, true)) {
        Start(WaitForInitializationAsync());
    }
}

void FirebaseAnalyticsProvider::Track(const AnalyticsEvent& analyticsEvent) {
    if (CanSend()) {
        Send(analyticsEvent);
    } else if (IsEnabled() && !_ready.has_value()) {
        // When the queue is full, the oldest event makes room for the new one.
        if (_pending.size() == MaxPendingEvents) {
            _pending.dequeue();
        }
        _pending.enqueue(analyticsEvent);
    }
}

Task<> FirebaseAnalyticsProvider::WaitForInitializationAsync() {
    try {
        // The provider must still be alive when the wait ends, as the rest of the task uses its
        // members.
        _ready = co_await _firebase->Initialization();
    } catch (const std::exception& exception) {
        _ready = false;
        Log::Warning(u"[Analytics] Firebase initialization failed: "_s + QString::fromUtf8(exception.what()));
    }
    SendPending();
    // Whatever could not be sent is dropped, since nothing would send it later.
    _pending.clear();
}

void FirebaseAnalyticsProvider::SendPending() {
    while (CanSend() && !_pending.isEmpty()) {
        const AnalyticsEvent oldest = _pending.dequeue();
        // Caught for each event, so that one failure doesn't lose those behind it.
        try {
            Send(oldest);
        } catch (const std::exception& exception) {
            Log::Warning(
                u"[Analytics] Firebase event '%1' failed: %2"_s.arg(oldest.name, QString::fromUtf8(exception.what())));
        }
    }
}

void FirebaseAnalyticsProvider::Send(const AnalyticsEvent& analyticsEvent) {
    if (analyticsEvent.name == AnalyticsEventNames::UserProfile) {
        ApplyProfile(analyticsEvent);
        return;
    }
    if (!IsValidName(analyticsEvent.name, MaxNameLength)) {
        Log::Warning(u"[Analytics] Invalid Firebase event name: "_s + analyticsEvent.name);
        return;
    }
    QList<TypedValue> parameters;
    for (const auto& [key, value] : analyticsEvent.parameters) {
        // The limit counts accepted parameters, so one with an invalid name takes up no place.
        if (parameters.size() < MaxParameters && IsValidName(key, MaxNameLength)) {
            parameters.append(ParameterValue(key, value));
        }
    }
    _client->LogEvent(analyticsEvent.name, parameters);
}

void FirebaseAnalyticsProvider::ApplyProfile(const AnalyticsEvent& profile) {
    for (const auto& [key, value] : profile.parameters) {
        if (key == AnalyticsProfileAttributes::ProfileId) {
            // The id has no type mark and is passed on whole.
            _firebase->SetUserId(value);
        } else if (const auto text = ProfileUpdateBuilder::Decode(value);
                   text && IsValidName(key, MaxPropertyNameLength)) {
            // Properties are texts, so a number loses only its mark: "n:250" is set as "250".
            _client->SetUserProperty(key, Truncated(*text, MaxPropertyValueLength));
        }
    }
}
