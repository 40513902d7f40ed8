#pragma once

#include "platform/core/ScopedInstance.h"

#include <QObject>

#include <optional>
#include <stop_token>

/// The life of the running game, as a phone would report it.
class Application : public QObject, public ScopedInstance<Application> {
    Q_OBJECT

public:
    /// Cancelled when the game quits.
    static std::stop_token ExitToken();

    /// Unwinds every waiting flow. Call it while the services and screens that those flows use still exist.
    void CancelFlows();

    bool IsInBackground() const { return _isInBackground; }
    void SetInBackground(bool isInBackground);

    /// The number of the installed release, where the build has one.
    std::optional<int> VersionCode() const { return _versionCode; }
    void SetVersionCode(std::optional<int> versionCode) { _versionCode = versionCode; }

    /// Hands an address to whatever opens its scheme on this system.
    virtual void OpenUrl(const QString& url);

signals:
    void backgroundChanged(bool isInBackground);

private:
    std::stop_source _exit;
    bool _isInBackground = false;
    std::optional<int> _versionCode;
};
