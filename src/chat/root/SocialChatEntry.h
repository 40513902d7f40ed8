#pragma once

#include "chat/root/ChatNotificationState.h"
#include "platform/time/Timer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The menu's chat button, with the count of unread messages: it follows the live chat session, whichever it is, and
/// asks for the count afresh every 30 seconds while it shows.
class SocialChatEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for the menu header's place")
    Q_PROPERTY(bool badgeShown READ BadgeShown NOTIFY rendered)
    Q_PROPERTY(QString unreadText READ UnreadText NOTIFY rendered)

public:
    SocialChatEntry();

    bool BadgeShown() const { return _count > 0; }
    QString UnreadText() const { return ChatNotificationState::BadgeText(_count); }

    Q_INVOKABLE void OpenChat() const;

signals:
    void rendered();

private:
    void Bind();
    void Render();

    QPointer<ChatNotificationState> _notifications;
    QMetaObject::Connection _rendering;
    int _count = 0;
    Timer _refresh;
};
