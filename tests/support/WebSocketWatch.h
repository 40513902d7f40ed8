#pragma once

#include "platform/core/Strings.h"
#include "platform/net/WebSocket.h"

#include <QStringList>

/// Holds a socket and writes down what it tells, in order: "opened", "failed", "closed 1000", "waiting" for
/// framesWaiting, and "received " and the frame, which says "received outside a drain " when it came otherwise.
struct WebSocketWatch {
    explicit WebSocketWatch(WebSocketHandle handle) : socket(std::move(handle)) {
        QObject::connect(socket.get(), &WebSocket::opened, [this] { events.append(u"opened"_s); });
        QObject::connect(socket.get(), &WebSocket::failed, [this](const QString& reason) {
            events.append(u"failed"_s);
            failure = reason;
        });
        QObject::connect(socket.get(), &WebSocket::closed,
                         [this](int code) { events.append(u"closed %1"_s.arg(code)); });
        QObject::connect(socket.get(), &WebSocket::framesWaiting, [this] { events.append(u"waiting"_s); });
        QObject::connect(socket.get(), &WebSocket::received, [this](const QByteArray& frame) {
            events.append((isDraining ? u"received "_s : u"received outside a drain "_s) + QString::fromUtf8(frame));
        });
    }

    Q_DISABLE_COPY_MOVE(WebSocketWatch)

    bool Has(const QString& event) const { return events.contains(event); }

    void Drain() {
        isDraining = true;
        socket->DrainQueue();
        isDraining = false;
    }

    WebSocketHandle socket;
    QStringList events;
    QString failure;
    bool isDraining = false;
};
