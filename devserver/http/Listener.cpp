#include "devserver/http/Listener.h"

#include "devserver/Literals.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>
#include <QWebSocket>

#include <stdexcept>

namespace devserver {
namespace {

Request ToRequest(const QHttpServerRequest& source) {
    const char* method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(source.method()));
    Request request{
        .method = QString::fromLatin1(method).toUpper(),
        .path = source.url().path(),
        .query = source.url().query(),
    };
    for (const auto& [name, value] : source.headers()) {
        request.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    }
    // On a connection that is kept alive, a request without a body still shows the body of the one before.
    if (request.headers.value(u"content-length"_s).toInt() > 0 || request.headers.contains(u"transfer-encoding"_s)) {
        request.body = source.body();
    }
    return request;
}

bool IsUpgrade(const QHttpServerRequest& request) {
    return std::ranges::any_of(request.headers(), [](const auto& header) {
        return header.first.compare("upgrade", Qt::CaseInsensitive) == 0 &&
               header.second.compare("websocket", Qt::CaseInsensitive) == 0;
    });
}

class ForwardingServer : public QAbstractHttpServer {
public:
    ForwardingServer(Listener::Handler handler, Listener::SocketHandlers sockets)
        : _handler(std::move(handler)), _sockets(std::move(sockets)) {
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
            while (hasPendingWebSocketConnections()) {
                std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
                // Qt hands over an upgrade on any path, also one that has had its answer.
                if (const auto accept = _sockets.constFind(socket->requestUrl().path()); accept != _sockets.cend()) {
                    (*accept)(std::move(socket));
                }
            }
        });
    }

private:
    // Qt upgrades the connection only when the request is taken without an answer.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        if (!IsUpgrade(request) || !_sockets.contains(request.url().path())) {
            _handler(ToRequest(request), Connection(socket));
        }
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Listener::Handler _handler;
    Listener::SocketHandlers _sockets;
};

QByteArray Head(const Response& response, const QString& serverTime) {
    QString head = u"HTTP/1.1 %1 %2\r\nContent-Type: %3\r\nContent-Length: %4\r\nX-Server-Time: %5\r\n"_s.arg(
        QString::number(response.status), response.status < 400 ? u"OK"_s : u"Error"_s,
        QString::fromLatin1(response.contentType), QString::number(response.body.size()), serverTime);
    for (const auto& [name, value] : response.headers.asKeyValueRange()) {
        head += name + u": "_s + value + u"\r\n"_s;
    }
    return head.toLatin1() + "\r\n";
}

} // namespace

// Qt's responder must not outlive its request or its socket, so an answer that may come late is written by hand.
void Connection::Send(const Response& response, const QString& serverTime) const {
    if (_socket && _socket->state() == QAbstractSocket::ConnectedState) {
        _socket->write(Head(response, serverTime) + response.body);
    }
}

void Connection::CutOff(const Response& response, const QString& serverTime) const {
    if (_socket && _socket->state() == QAbstractSocket::ConnectedState) {
        _socket->write(Head(response, serverTime) + response.body.first(response.body.size() / 2));
        // Unlike an abort, this lets what was written go out first.
        _socket->disconnectFromHost();
    }
}

void Connection::Drop() const {
    if (_socket) {
        _socket->abort();
    }
}

bool Listener::IsFree(quint16 port) {
    return QTcpServer().listen(QHostAddress::LocalHost, port);
}

Listener::Listener(quint16 port, Handler handler, SocketHandlers sockets)
    : _server(std::make_unique<ForwardingServer>(std::move(handler), std::move(sockets))) {
    auto socket = std::make_unique<QTcpServer>();
    if (!socket->listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error(u"cannot listen on port %1: %2"_s.arg(port).arg(socket->errorString()).toStdString());
    }
    _port = socket->serverPort();
    _server->bind(socket.release());
}

Listener::~Listener() = default;

} // namespace devserver
