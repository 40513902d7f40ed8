#pragma once

#include "foundation/events/EventSubscription.h"

#include <QQuickItem>

/// An item that is hidden until an event for its id shows it. NotificationDot gives it its look.
class NotificationBadge : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString badgeId MEMBER _badgeId NOTIFY badgeIdChanged)

public:
    explicit NotificationBadge(QQuickItem* parent = nullptr);

signals:
    void badgeIdChanged();

private:
    QString _badgeId;
    EventSubscription _events;
};
