/*
 * Collects profile values as the parameters of one event, each text marked by Add and unmarked
 * again by Decode in the providers. The profile id is the exception: it goes in without a mark, so
 * a reader must test for its key before decoding.
 */
#include "foundation/analytics/ProfileUpdateBuilder.h"

#include "foundation/analytics/AnalyticsNames.h"
#include "platform/values/NumberFormat.h"

std::optional<QString> ProfileUpdateBuilder::Decode(const QString& encoded) {
    // The size is tested first, which keeps both index reads in range. Only the first two
    // characters count as the mark: "s:a:b" gives "a:b", while "n:" gives none.
    const bool isMarked =
        encoded.size() > 2 && (encoded[0] == NumberPrefix || encoded[0] == StringPrefix) && encoded[1] == Separator;
    return isMarked ? std::optional(encoded.mid(2)) : std::nullopt;
}

ProfileUpdateBuilder::ProfileUpdateBuilder() : _event{AnalyticsEventNames::UserProfile} {}

ProfileUpdateBuilder& ProfileUpdateBuilder::Id(const QString& profileId) {
    if (!profileId.isEmpty()) {
        _event.With(AnalyticsProfileAttributes::ProfileId, profileId);
    }
    return *this;
}

ProfileUpdateBuilder& ProfileUpdateBuilder::Number(const QString& key, double value) {
    return Add(key, NumberPrefix, NumberFormat::Shortest(value));
}

ProfileUpdateBuilder& ProfileUpdateBuilder::String(const QString& key, const QString& value) {
    return Add(key, StringPrefix, value);
}

std::optional<AnalyticsEvent> ProfileUpdateBuilder::Build() const {
    // An id alone is enough for an event.
    return _event.parameters.isEmpty() ? std::nullopt : std::optional(_event);
}

ProfileUpdateBuilder& ProfileUpdateBuilder::Add(const QString& key, QChar prefix, const QString& value) {
    // An empty value would encode to "s:", which Decode refuses, so it is left out and can't be
    // used to clear a property.
    if (!value.isEmpty()) {
        _event.With(key, QString(prefix) + Separator + value);
    }
    return *this;
}
