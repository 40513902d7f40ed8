#pragma once

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The embedded fonts. They are installed when QML first asks for one.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString textFamily READ TextFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ IconFamily CONSTANT)

public:
    static QString TextFamily();
    static QString IconFamily();

    /// The character that draws a Material Design icon. An unknown name warns and draws nothing.
    Q_INVOKABLE QString IconGlyph(const QString& name);

private:
    QHash<QString, QString> _glyphsByName;
};
