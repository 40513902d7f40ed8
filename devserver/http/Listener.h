#pragma once

#include "devserver/http/Messages.h"

#include <QMap>
#include <QPointer>
#include <QTcpSocket>

#include <functional>
#include <memory>

class QAbstractHttpServer;
class QWebSocket;

namespace devserver {

/// The way back to the client of one request. It may be kept and used later, even after the client has gone.
class Connection {
public:
    explicit Connection(QTcpSocket* socket) : _socket(socket) {}

    void Send(const Response& response, const QString& serverTime) const;
    /// Announces the whole answer, sends the head and half of the body, and closes.
    void CutOff(const Response& response, const QString& serverTime) const;
    void Drop() const;

private:
    QPointer<QTcpSocket> _socket;
};

/// Serves HTTP on a loopback port, and websockets on a few paths of it. Its end closes the port and every connection of
/// HTTP; a websocket belongs to whoever took it.
class Listener {
public:
    using Handler = std::function<void(const Request&, const Connection&)>;
    using SocketHandler = std::function<void(std::unique_ptr<QWebSocket>)>;
    /// By path, who takes the websockets there.
    using SocketHandlers = QMap<QString, SocketHandler>;

    static bool IsFree(quint16 port);

    /// Throws std::runtime_error when the port can't be had.
    Listener(quint16 port, Handler handler, SocketHandlers sockets);
    ~Listener();

    quint16 Port() const { return _port; }

private:
    std::unique_ptr<QAbstractHttpServer> _server;
    quint16 _port;
};

} // namespace devserver
