#pragma once

#include <QPointer>
#include <QQuickItem>

/// Whether the player can see an item: it is visible, not scrolled away, not under a popup, and the window is not
/// minimised. An endless animation runs only while this holds, so that it draws no frames for nobody.
class Sight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem NOTIFY itemChanged)
    Q_PROPERTY(bool isSeen READ IsSeen NOTIFY isSeenChanged)

public:
    QQuickItem* Item() const { return _item; }
    /// Null is never seen, and costs nothing to watch.
    void SetItem(QQuickItem* item);
    bool IsSeen() const { return _isSeen; }

signals:
    void itemChanged();
    void isSeenChanged();

private:
    void ScheduleUpdate();
    void Update();
    void Watch();

    QPointer<QQuickItem> _item;
    /// The application, the popups, the item and its parents, as last watched, and the connections that watch them.
    QList<const QObject*> _watched;
    QList<QMetaObject::Connection> _connections;
    bool _isSeen = false;
    bool _isUpdateScheduled = false;
};
