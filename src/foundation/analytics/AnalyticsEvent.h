#pragma once

#include "platform/values/Decimal.h"

#include <QList>

struct AnalyticsEvent {
    struct Parameter {
        QString key;
        QString value;
    };

    QString name;
    /// In the order in which they were first set.
    QList<Parameter> parameters;

    /// Sets a parameter, unless the key is empty or the value is null.
    AnalyticsEvent& With(const QString& key, const QString& value);

    /// Null for a parameter that isn't set.
    QString Get(const QString& key) const;

    /// Accepts digits only: no sign, blank or separator.
    std::optional<qint64> TryGetLong(const QString& key) const;
    std::optional<Decimal> TryGetDecimal(const QString& key) const;
};
