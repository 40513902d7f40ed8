#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct TeamHubPlayerView;

/// How many footballers need the coach's attention. A chip without any has no text.
struct TeamSquadStatusChips {
    Q_GADGET
    QML_VALUE_TYPE(teamSquadStatusChips)
    Q_PROPERTY(QString injured MEMBER injured)
    Q_PROPERTY(QString suspended MEMBER suspended)
    Q_PROPERTY(QString lowEnergy MEMBER lowEnergy)

public:
    void Setup(const QList<TeamHubPlayerView>& squad);

    QString injured;
    QString suspended;
    QString lowEnergy;
};
