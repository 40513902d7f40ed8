#pragma once

#include <QStringList>

#include <memory>

/// Registers an analytics service, or joins the one that is there, and keeps what the game reports to it.
class RecordedAnalytics {
public:
    RecordedAnalytics();

    /// Each event as "name key=value, key=value", oldest first.
    QStringList All() const;
    QStringList Named(const QString& name) const;
    void Clear();

private:
    struct Provider;

    std::shared_ptr<Provider> _provider;
};
