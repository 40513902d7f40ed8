#pragma once

#include "chat/root/ISocialWindow.h"
#include "chat/root/SocialSession.h"
#include "foundation/http/HttpManager.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "support/ServiceTest.h"

/// The chat of player "p1", over a server that the test plays.
class ChatFixture : public ServiceTest {
protected:
    ChatFixture() { DataManager::Set<PlayerId>(u"p1"_s); }

    /// Each request as "VERB /path body", from the `from`th on.
    QStringList Sent(qsizetype from = 0) const;

    /// Answers the oldest waiting request, and lets what follows run.
    void Answer(const QString& body, int status = 200);

    static QString Presence(const QString& sessionId, bool foreground);

    HttpManager& manager = ServiceLocator::Find<HttpManager>();
};

/// Notes what the root asks of the chat window.
class NotedWindow final : public ISocialWindow, public ISocialConversation {
public:
    explicit NotedWindow(QStringList& happened) : _happened(happened) {}

    ISocialConversation* FindOrShow(SocialSession& session) override {
        _happened.append(u"window on "_s + session.ApiBase());
        return this;
    }
    void CloseDialogs() override { _happened.append(u"dialogs closed"_s); }
    void ShowRooms() override { _happened.append(u"rooms"_s); }
    void OpenRoomById(const QString& roomId) override { _happened.append(u"room "_s + roomId); }

private:
    QStringList& _happened;
};
