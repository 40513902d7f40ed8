#pragma once

#include "account/settings/FittedPopup.h"

#include <QPointer>

class ChatNotificationState;

/// The chat's push notifications and the game's general ones, as the chat's session keeps them for the signed-in
/// player. While it is open it follows the live session, and with none it waits for a sign-in.
class NotificationSettingsPopup : public FittedPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(bool chatOn READ ChatOn NOTIFY changed)
    Q_PROPERTY(bool generalOn READ GeneralOn NOTIFY changed)
    Q_PROPERTY(bool canSwitch READ CanSwitch NOTIFY changed)
    Q_PROPERTY(QString status READ Status NOTIFY changed)
    Q_PROPERTY(bool canRetry READ CanRetry NOTIFY changed)

public:
    NotificationSettingsPopup();
    ~NotificationSettingsPopup() override;

    bool ChatOn() const;
    bool GeneralOn() const;
    /// Only once the preferences were read, and not while they are being read or saved.
    bool CanSwitch() const;
    QString Status() const;
    bool CanRetry() const;

    Q_INVOKABLE void SetChatOn(bool on);
    Q_INVOKABLE void SetGeneralOn(bool on);
    Q_INVOKABLE void Retry();

signals:
    void changed();

private:
    void Bind();
    void Unbind();

    QPointer<ChatNotificationState> _notifications;
    QMetaObject::Connection _session;
    QMetaObject::Connection _render;
};
