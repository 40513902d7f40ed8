/*
 * Sorts each event by name into the service's forms: profile, currency flow, revenue or a custom
 * event with JSON attributes. Initialize has to activate the client first, as Track drops what
 * comes before that and keeps no queue. Parameters arrive as texts, and only profile numbers and
 * the revenue price are turned back into numbers.
 */
#include "foundation/analytics/providers/AppMetricaAnalyticsProvider.h"

#include "foundation/analytics/AnalyticsNames.h"
#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/analytics/ProfileUpdateBuilder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonValue.h"

namespace Names = AnalyticsEventNames;
namespace Params = AnalyticsParams;

namespace {

// Fixes the rate at 1000 toman to the dollar: a price of 25000 becomes 25,000,000 micros, or 25
// dollars. GameAnalyticsProvider's division by 10 gives the same sum in cents, so the two must
// change together.
constexpr qint64 MicrosPerToman = 1000;

// Numbers are written as JSON strings, as in "250". A null text is kept apart from an empty one,
// which stays a string.
QString ToJson(const QList<AnalyticsEvent::Parameter>& parameters) {
    JsonValue object(JsonValue::Kind::Object);
    for (const auto& [key, value] : parameters) {
        object.Append(value.isNull() ? JsonValue() : JsonValue(JsonValue::Kind::String, value), key);
    }
    return object.ToJson();
}

std::optional<TypedValue> TryParseAttribute(const QString& key, const QString& encoded) {
    const std::optional<QString> text = ProfileUpdateBuilder::Decode(encoded);
    if (!text) {
        return std::nullopt;
    }
    // Decode has already proved that the mark is one of the two, so what is not a string here is a
    // number. "s:12" stays the text "12", "n:12" becomes 12.0, and "n:abc" gives none.
    if (encoded.startsWith(ProfileUpdateBuilder::StringPrefix)) {
        return TypedValue{key, *text};
    }
    bool isNumber = false;
    const double number = text->toDouble(&isNumber);
    return isNumber ? std::optional(TypedValue{key, number}) : std::nullopt;
}

} // namespace

void AppMetricaAnalyticsProvider::Initialize() {
    if (!_enabled || _initialized) {
        return;
    }
    // The provider stays uninitialized without a key, so Track drops its events, and a further
    // call warns again.
    if (_apiKey.isEmpty()) {
        Log::Warning(u"[Analytics] AppMetrica is enabled but no API key is set in AnalyticsConfig."_s);
        return;
    }
    _client->Activate({.apiKey = _apiKey,
                       .tracksRevenueAutomatically = false,
                       .logs = true,
                       .appEnvironment = {{Params::Store, ReportedStore}}});
    // Set last, so that only a client that was activated gets events.
    _initialized = true;
}

void AppMetricaAnalyticsProvider::Track(const AnalyticsEvent& analyticsEvent) {
    if (!_initialized) {
        return;
    }
    if (analyticsEvent.name == Names::UserProfile) {
        ReportUserProfile(analyticsEvent);
    } else if (analyticsEvent.name == Names::ResourceFlow) {
        ReportCurrencyFlow(analyticsEvent);
    } else {
        // A verified purchase goes out in two forms: as revenue, if it has a price, and as a
        // custom event in any case.
        if (analyticsEvent.name == Names::PurchaseVerified) {
            ReportRevenue(analyticsEvent);
        }
        ReportCustomEvent(analyticsEvent);
    }
}

void AppMetricaAnalyticsProvider::ReportCustomEvent(const AnalyticsEvent& analyticsEvent) {
    if (analyticsEvent.parameters.isEmpty()) {
        _client->ReportEvent(analyticsEvent.name);
    } else {
        _client->ReportEvent(analyticsEvent.name, ToJson(analyticsEvent.parameters));
    }
}

void AppMetricaAnalyticsProvider::ReportCurrencyFlow(const AnalyticsEvent& flow) {
    // Any flow type other than Source, even a missing one, counts as spent. The direction picks
    // both the event's name and the key under which the item type is sent.
    const bool isEarned = flow.Get(Params::FlowType) == AnalyticsResourceFlow::Source;
    const QString attributes = ToJson({
        {Params::CurrencyType, flow.Get(Params::Currency)},
        {Params::Amount, flow.Get(Params::Amount)},
        {Params::ItemId, flow.Get(Params::ItemId)},
        {isEarned ? Params::EarnedSource : Params::SpentOn, flow.Get(Params::ItemType)},
    });
    _client->ReportEvent(isEarned ? Names::CurrencyEarned : Names::CurrencySpent, attributes);
}

void AppMetricaAnalyticsProvider::ReportRevenue(const AnalyticsEvent& purchase) {
    // A missing or unreadable price becomes 0 and is passed over like a price of 0.
    if (const qint64 price = purchase.TryGetLong(Params::Price).value_or(0); price > 0) {
        _client->ReportRevenue({.priceMicros = price * MicrosPerToman,
                                .currency = AnalyticsCurrency::Usd,
                                .productId = purchase.Get(Params::ProductId),
                                .quantity = 1,
                                .payload = ToJson(purchase.parameters)});
        // Sends the buffered events now instead of leaving the revenue to wait for the next batch.
        _client->SendEventsBuffer();
    }
}

void AppMetricaAnalyticsProvider::ReportUserProfile(const AnalyticsEvent& profile) {
    QList<TypedValue> attributes;
    for (const auto& [key, value] : profile.parameters) {
        // The id carries no type mark and must be caught before decoding. An empty one falls
        // through to the parser, which gives none for it.
        if (key == AnalyticsProfileAttributes::ProfileId && !value.isEmpty()) {
            _client->SetUserProfileId(value);
        } else if (const std::optional<TypedValue> attribute = TryParseAttribute(key, value)) {
            attributes.append(*attribute);
        }
    }
    // A profile with only an id sets the id and reports no attributes.
    if (!attributes.isEmpty()) {
        _client->ReportUserProfile(attributes);
    }
}
