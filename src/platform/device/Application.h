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

    /// Whether the game's window has the keyboard's focus. A phone reports only the background; a desktop, whose
    /// window stays on screen behind another, reports this as well.
    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool isFocused);

    /// The number of the installed release, where the build has one.
    std::optional<int> VersionCode() const { return _versionCode; }
    void SetVersionCode(std::optional<int> versionCode) { _versionCode = versionCode; }

    /// Hands an address to whatever opens its scheme on this system.
    virtual void OpenUrl(const QString& url);
    /// Puts the text on the system's clipboard.
    virtual void CopyText(const QString& text);

signals:
    void backgroundChanged(bool isInBackground);
    void focusChanged(bool isFocused);

private:
    std::stop_source _exit;
    bool _isInBackground = false;
    bool _isFocused = true;
    std::optional<int> _versionCode;
};
