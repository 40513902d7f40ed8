/*
 * Carries the header to QML as a value type without notify signals, so the object that exposes it
 * has to announce changes itself.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct TeamManagementPageDto;

struct TeamManagementHeaderView {
    Q_GADGET
    QML_VALUE_TYPE(teamManagementHeaderView)
    Q_PROPERTY(QString teamName MEMBER teamName)
    Q_PROPERTY(QString teamPower MEMBER teamPower)
    Q_PROPERTY(QString teamLogo MEMBER teamLogo)
    Q_PROPERTY(QString leagueName MEMBER leagueName)
    Q_PROPERTY(QString leagueLogo MEMBER leagueLogo)
    Q_PROPERTY(int stars MEMBER stars)

public:
    void Setup(const TeamManagementPageDto& document);
    /* Leaves the other fields as the last Setup set them. */
    void RefreshPower(float power);

    QString teamName;
    QString teamPower;
    QString teamLogo;
    QString leagueName;
    QString leagueLogo;
    int stars = 0;
};
