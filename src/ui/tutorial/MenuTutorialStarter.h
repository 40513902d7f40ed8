#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// Plays a sequence when the scene that it is written in starts: `MenuTutorialStarter { sequence: "Tutorial/Intro" }`.
class MenuTutorialStarter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString sequence MEMBER _sequence NOTIFY sequenceChanged)

signals:
    void sequenceChanged();

private:
    void classBegin() override {}
    void componentComplete() override;

    QString _sequence;
};
