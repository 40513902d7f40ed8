#pragma once

#include "platform/core/Strings.h"
#include "platform/net/WebSocket.h"

#include <QPointer>
#include <QStringList>

class ScriptedWebSocketClient;

/// A socket whose server is the test: it opens, fails, closes and sends frames when the test says so. Like a real one,
/// it fails when it isn't answered within its OpenDeadline.
class ScriptedWebSocket final : public WebSocket {
public:
    ScriptedWebSocket(ScriptedWebSocketClient& client, int number, QString url);

    /// The server accepts the opening handshake.
    void Accept() { ReportOpened(); }
    void Refuse(const QString& reason = u"Connection refused"_s) { ReportFailure(reason); }
    /// The server closes an open socket.
    void CloseFromServer(int code = 1000) { ReportClosed(code); }
    void Push(const QString& frame) { ReportFrame(frame.toUtf8()); }

    /// Every send fails while it is set.
    bool refusesFrames = false;

private:
    void StartOpening() override { Record(u"connect "_s + _url); }
    bool Write(const QString& text) override;
    void StartClosing() override;
    void Cut() override { Record(u"abort"_s); }

    void Record(const QString& action);

    ScriptedWebSocketClient& _client;
    int _number;
    QString _url;
};

/// Hands out scripted sockets and writes down what their owner does with them.
class ScriptedWebSocketClient final : public WebSocketClient {
public:
    WebSocketHandle Create(const QString& url) override;

    /// The newest socket; fails the test when there is none, or its owner has let go of it.
    ScriptedWebSocket& Last();

    /// How many lines of the history name the action, such as "abort" or "close".
    qsizetype Count(QStringView action) const;

    /// Each line as the socket's number, from 1, and the action: "1 connect ws://host/ws", "1 send {...}", "1 close",
    /// "2 abort". A socket let go of before it connected doesn't appear.
    QStringList history;

private:
    QList<QPointer<ScriptedWebSocket>> _sockets;
};
