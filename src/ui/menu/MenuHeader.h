#pragma once

#include "foundation/events/EventSubscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The bar over the menu's pages: the balances, the level and the avatar, as the key store has them.
class MenuHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")
    Q_PROPERTY(QString coins READ Coins NOTIFY labelsChanged)
    Q_PROPERTY(QString cash READ Cash NOTIFY labelsChanged)
    Q_PROPERTY(QString cups READ Cups NOTIFY labelsChanged)
    Q_PROPERTY(QString level READ LevelText NOTIFY labelsChanged)
    Q_PROPERTY(QString avatarUrl READ AvatarImageUrl NOTIFY avatarChanged)

public:
    MenuHeader();

    QString Coins() const;
    QString Cash() const;
    QString Cups() const;
    QString LevelText() const;
    QString AvatarImageUrl() const { return _avatarUrl; }

    Q_INVOKABLE void OpenProfile();
    Q_INVOKABLE void OpenSettings();
    Q_INVOKABLE void OpenCups();

    // The plus buttons lead nowhere.
    Q_INVOKABLE void OpenCoinSectionOfShop() {}
    Q_INVOKABLE void OpenCashSectionOfShop() {}

signals:
    void labelsChanged();
    void avatarChanged();

private:
    void UpdateAvatar();

    QString _avatarUrl;
    EventSubscription _events;
};
