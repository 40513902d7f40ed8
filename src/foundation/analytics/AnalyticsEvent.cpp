/*
 * Keeps an event's parameters as an ordered list of texts, with unique keys as long as they are
 * set through With; the typed getters parse the text at each call.
 */
#include "foundation/analytics/AnalyticsEvent.h"

AnalyticsEvent& AnalyticsEvent::With(const QString& key, const QString& value) {
    if (key.isEmpty() || value.isNull()) {
        return *this;
    }
    if (const auto known = std::ranges::find(parameters, key, &Parameter::key); known != parameters.end()) {
        // Replacing in place keeps the first position: a=1, b=2, then a=3 gives a=3, b=2.
        known->value = value;
    } else {
        parameters.append({key, value});
    }
    return *this;
}

QString AnalyticsEvent::Get(const QString& key) const {
    const auto parameter = std::ranges::find(parameters, key, &Parameter::key);
    return parameter == parameters.end() ? QString() : parameter->value;
}

std::optional<qint64> AnalyticsEvent::TryGetLong(const QString& key) const {
    const QString text = Get(key);
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    // toLongLong takes a sign, so "+5" parses but fails the digit test; an empty text passes the
    // digit test but doesn't parse.
    return isNumber && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); }) ? std::optional(value)
                                                                                      : std::nullopt;
}

std::optional<Decimal> AnalyticsEvent::TryGetDecimal(const QString& key) const {
    return Decimal::Parse(Get(key));
}
