#pragma once

#include "platform/core/ScopedInstance.h"

#include <QMarginsF>
#include <QObject>

/// What the system covers of the game's window, in the window's own units: the edges outside its safe area (a notch,
/// a gesture bar) and the on-screen keyboard while it shows. A desktop covers nothing.
class ScreenInsets : public QObject, public ScopedInstance<ScreenInsets> {
    Q_OBJECT

public:
    /// Follows the keyboard that the application's input method reports.
    ScreenInsets();

    QMarginsF SafeMargins() const { return _safeMargins; }
    /// 0 while no on-screen keyboard shows.
    qreal KeyboardHeight() const { return _keyboardHeight; }

    /// For the system, which tells them as they change, or a test.
    void SetSafeMargins(QMarginsF margins);
    void SetKeyboardHeight(qreal height);

signals:
    void changed();

private:
    QMarginsF _safeMargins;
    qreal _keyboardHeight = 0;
};
