/*
 * Holds the toasts of the top and the bottom as two models that QML reads, together with the
 * timers that end them. A toast is a row whose `fading` turns true at the end of its show time;
 * the row itself goes `FadeMilliseconds` later. With the default show time that makes 1500 + 500 =
 * 2000 ms.
 */
#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/time/Timer.h"
#include "ui/kit/lists/RowModel.h"

#include <QtQml/qqmlregistration.h>

#include <map>

enum class ToastPosition { Top, Bottom };

struct ToastObject {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool fading MEMBER fading)

public:
    int id = 0;
    QString message;
    bool fading = false;
};

/// Short messages that show for a moment and fade away, each on its own time. A ToastLayer draws them.
class ToastManager : public QObject, public ScopedInstance<ToastManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The start-up owns it.")
    Q_PROPERTY(QAbstractItemModel* topToasts READ TopToasts CONSTANT)
    Q_PROPERTY(QAbstractItemModel* bottomToasts READ BottomToasts CONSTANT)
    Q_PROPERTY(int fadeMilliseconds READ FadeMilliseconds CONSTANT)

public:
    void FireToast(const QString& message, ToastPosition position = ToastPosition::Top, TimeSpan showTime = 1500ms);

    QAbstractItemModel* TopToasts() { return &_top; }
    QAbstractItemModel* BottomToasts() { return &_bottom; }
    static int FadeMilliseconds();

private:
    void Fade(RowModel<ToastObject>& toasts, int id);

    RowModel<ToastObject> _top;
    RowModel<ToastObject> _bottom;
    // Shared by both lists, which works because `_lastId` numbers the toasts of both in one
    // sequence.
    std::map<int, Timer> _timersById;
    int _lastId = 0;
};
