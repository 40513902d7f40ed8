#pragma once

#include "foundation/analytics/AnalyticsEvent.h"

/// Builds the event that carries the player's properties. Each value is marked with its type, as in "n:250".
class ProfileUpdateBuilder {
public:
    static constexpr QChar NumberPrefix = u'n';
    static constexpr QChar StringPrefix = u's';
    static constexpr QChar Separator = u':';

    /// A value without its mark. None when it has no mark, or nothing after it.
    static std::optional<QString> Decode(const QString& encoded);

    ProfileUpdateBuilder();

    ProfileUpdateBuilder& Id(const QString& profileId);
    ProfileUpdateBuilder& Number(const QString& key, double value);
    ProfileUpdateBuilder& String(const QString& key, const QString& value);

    /// None when nothing was added.
    std::optional<AnalyticsEvent> Build() const;

private:
    ProfileUpdateBuilder& Add(const QString& key, QChar prefix, const QString& value);

    AnalyticsEvent _event;
};
