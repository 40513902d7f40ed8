#include "devserver/http/Listener.h"

#include "devserver/Literals.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>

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

class ForwardingServer : public QAbstractHttpServer {
public:
    explicit ForwardingServer(Listener::Handler handler) : _handler(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        _handler(ToRequest(request), Connection(socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Listener::Handler _handler;
};

} // namespace

// Qt's responder must not outlive its request or its socket, so an answer that may come late is written by hand.
void Connection::Send(const Response& response, const QString& serverTime) const {
    if (!_socket || _socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    const QString head = u"HTTP/1.1 %1 %2\r\nContent-Type: %3\r\nContent-Length: %4\r\nX-Server-Time: %5\r\n\r\n"_s.arg(
        QString::number(response.status), response.status < 400 ? u"OK"_s : u"Error"_s,
        QString::fromLatin1(response.contentType), QString::number(response.body.size()), serverTime);
    _socket->write(head.toLatin1() + response.body);
}

void Connection::Drop() const {
    if (_socket) {
        _socket->abort();
    }
}

bool Listener::IsFree(quint16 port) {
    return QTcpServer().listen(QHostAddress::LocalHost, port);
}

Listener::Listener(quint16 port, Handler handler) : _server(std::make_unique<ForwardingServer>(std::move(handler))) {
    auto socket = std::make_unique<QTcpServer>();
    if (!socket->listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error(u"cannot listen on port %1: %2"_s.arg(port).arg(socket->errorString()).toStdString());
    }
    _port = socket->serverPort();
    _server->bind(socket.release());
}

Listener::~Listener() = default;

} // namespace devserver
