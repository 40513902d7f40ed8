#pragma once

#include "platform/json/JsonValue.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

/// How the server wants rewarded videos served: whether at all, by which networks, in which order, when a show may
/// fall back to another network, and how long a player waits. Immutable: a new value from the server replaces it.
class AdPolicy {
public:
    struct Provider {
        QString Name;
        bool Enabled = false;
        qint32 Weight = 0;

        bool operator==(const Provider&) const = default;
    };

    /// None unless the value keeps every rule; nothing of a rejected value is used.
    static std::optional<AdPolicy> TryParse(const JsonValue& token);
    /// The same from stored text, which is also refused when it doesn't parse or an object repeats a member name.
    static std::optional<AdPolicy> TryParse(const QString& json);

    static AdPolicy Default();

    /// Compact, in a fixed member order, and accepted by TryParse.
    QString ToJson() const;

    /// The names of the networks to try for one show, best first. `available` tells whether a network can serve the
    /// zone at hand; `random` gives a number from 0 to 1.
    QStringList DisplayOrder(const std::function<bool(const QString& name)>& available, const QString& lastShown,
                             const std::function<double()>& random) const;

    bool Enabled() const { return _enabled; }
    const QString& Mode() const { return _mode; }
    const QList<Provider>& Providers() const { return _providers; }
    /// May a show move past a network whose ad isn't ready yet.
    bool OnNotReady() const { return _onNotReady; }
    /// ... past one whose load failed.
    bool OnLoadFailure() const { return _onLoadFailure; }
    /// ... past one whose load timed out, and go on with a ready network once the show's deadline has passed.
    bool OnLoadTimeout() const { return _onLoadTimeout; }
    /// May a failed show try the next network.
    bool OnShowFailure() const { return _onShowFailure; }
    /// The show's deadline.
    qint32 LoadTimeoutSeconds() const { return _loadTimeoutSeconds; }

    bool operator==(const AdPolicy&) const = default;

private:
    AdPolicy() = default;

    QList<Provider> Eligible(const std::function<bool(const QString& name)>& available) const;

    bool _enabled = false;
    QString _mode;
    QList<Provider> _providers;
    bool _onNotReady = false;
    bool _onLoadFailure = false;
    bool _onLoadTimeout = false;
    bool _onShowFailure = false;
    qint32 _loadTimeoutSeconds = 0;
};
