#pragma once

#include "platform/async/Task.h"
#include "platform/core/Action.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The deciding half of a popup. Its template, "Popups/" and the class name, receives it as the property `popup`.
/// It is deleted some time after it has closed: hold it by QPointer.
class Popup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(bool isHoverable READ IsHoverable CONSTANT)
    Q_PROPERTY(bool isPaused READ IsPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool isClosing READ IsClosing NOTIFY closingStarted)

public:
    /// A hoverable popup lies over the one below without dimming or blocking it.
    virtual bool IsHoverable() const { return false; }
    virtual bool CanCloseWithBackground() const { return true; }

    bool IsPaused() const { return _isPaused; }
    bool IsClosing() const { return _isClosing; }
    bool IsClosed() const { return _isClosed; }

    /// Calls back once, when the popup has closed; never if it already has. A subscriber that throws is only logged.
    void OnClosed(Action<> subscriber);

    Q_INVOKABLE virtual void Close();
    Q_INVOKABLE void OnBackgroundClicked();

signals:
    void pausedChanged();
    void closingStarted();

protected:
    /// The popup vanishes when this ends. The frame fades meanwhile, so a delay here is a fade-out.
    virtual Task<> HideRoutine() { co_return; }

    virtual void OnPause() { SetPaused(true); }
    virtual void OnResume() { SetPaused(false); }

    /// The device's back key, for the popup on top. Only a popup that wants it does anything with it.
    virtual void OnBackKey() {}

    /// For a popup that opens often: a new popup of its class, not yet set up, which takes over the lists that this
    /// one shows. It waits, bound to this one's template, for the next opening, which then fills the delegates that
    /// are there instead of building them. Null for a popup whose template goes with it.
    virtual std::unique_ptr<Popup> Successor() { return nullptr; }

private:
    friend class PopupManager;

    void SetPaused(bool isPaused);
    void NotifyClosing();
    void NotifyClosed();

    QList<Action<>> _closedSubscribers;
    bool _isPaused = false;
    bool _isClosing = false;
    bool _isClosed = false;
};
