#pragma once

#include "support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

/// A websocket of the chat as the game opens one, which keeps every frame that it receives.
class ChatSocket {
public:
    explicit ChatSocket(const QString& url) {
        QObject::connect(&_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            frames.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        _socket.open(QUrl(url));
        EXPECT_TRUE(WaitUntil([&] { return _socket.state() != QAbstractSocket::ConnectingState; }));
    }

    bool IsOpen() const { return _socket.state() == QAbstractSocket::ConnectedState; }
    bool WaitForClose() {
        return WaitUntil([&] { return _socket.state() == QAbstractSocket::UnconnectedState; });
    }
    void Send(const QJsonObject& frame) {
        _socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    }
    void SendText(const QString& text) { _socket.sendTextMessage(text); }
    /// The frames received by the time that `count` have come.
    const QList<QJsonObject>& WaitFor(qsizetype count) {
        EXPECT_TRUE(WaitUntil([&] { return frames.size() >= count; })) << frames.size() << " frames";
        return frames;
    }
    /// Waits for the answer to a frame that is just sent: the frames that come meanwhile.
    QList<QJsonObject> Take(qsizetype count) {
        WaitFor(count);
        return std::exchange(frames, {});
    }

    QList<QJsonObject> frames;

private:
    QWebSocket _socket;
};
