/*
 * Accepts connections on the loopback address and gathers the bytes of each socket until a whole
 * HTTP request is there. Complete requests queue up in `waiting`, and Take() hands them out in
 * order of arrival. A request carries its socket, through which the test answers it, writes raw
 * bytes or hangs up.
 */
#include "support/LoopbackServer.h"

#include "support/Testing.h"

#include <stdexcept>

QByteArray LoopbackServer::Request::Header(const QByteArray& name) const {
    for (const QByteArray& line : head.split('\n')) {
        // Header names are compared without regard to case. Splitting at "\n" leaves a "\r" on the
        // line, which trimmed() removes from the value.
        if (line.toLower().startsWith(name.toLower() + ':')) {
            return line.sliced(name.size() + 1).trimmed();
        }
    }
    return {};
}

void LoopbackServer::Request::Answer(int status, const QByteArray& content, const QByteArray& headers) const {
    // The extra headers go right after Content-Length, and the CRLF behind them makes the blank
    // line that ends the head.
    Write("HTTP/1.1 " + QByteArray::number(status) +
          " Status\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n" + headers + "\r\n" + content);
}

void LoopbackServer::Request::Write(const QByteArray& bytes) const {
    socket->write(bytes);
}

void LoopbackServer::Request::Drop() const {
    socket->disconnectFromHost();
}

LoopbackServer::LoopbackServer() {
    // Without a given port the system picks a free one, so servers don't collide. Url() asks for
    // it.
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = _server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Receive(socket); });
    });
}

QString LoopbackServer::Url(const QString& path) const {
    return u"http://127.0.0.1:"_s + QString::number(_server.serverPort()) + path;
}

LoopbackServer::Request LoopbackServer::Take() {
    if (!WaitUntil([this] { return !waiting.isEmpty(); })) {
        throw std::runtime_error("No request came.");
    }
    return waiting.takeFirst();
}

void LoopbackServer::Receive(QTcpSocket* socket) {
    // Only peeks, so that an incomplete request stays in the buffer and is read again from its
    // start when more comes. With a Content-Length of 10 and 4 bytes of body so far, nothing is
    // consumed until the other 6 arrive.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return;
    }
    Request request{.head = received.first(headEnd), .body = received.sliced(headEnd + 4), .socket = socket};
    // An absent Content-Length reads as 0, so such a request is complete once its head is.
    if (request.body.size() >= request.Header("Content-Length").toInt()) {
        socket->skip(received.size());
        waiting.append(request);
    }
}
