#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The click of an enabled control, which sounds as the press starts.
class UiButtonClickSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Play() const;
};
