/*
 * Puts Qt's QWebSocket behind WebSocket: the base class starts the opening, writing and closing,
 * and the socket's signals return through its Report methods, which drop what doesn't fit the
 * phase.
 */
#include "platform/net/NetworkWebSocketClient.h"

#include "platform/core/Strings.h"

#include <QWebSocket>

namespace {

class NetworkWebSocket final : public WebSocket {
public:
    explicit NetworkWebSocket(const QString& url) : _url(url) {
        _socket.setMaxAllowedIncomingMessageSize(NetworkWebSocketClient::MaxFrameSize);
        connect(&_socket, &QWebSocket::connected, this, &NetworkWebSocket::ReportOpened);
        // A refused socket tells that it disconnected before it tells its error, which it has by then.
        connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this] { ReportFailure(_socket.errorString()); });
        // Both reports are made, and the phase picks one: while connecting, the failure ends the
        // socket and the close is ignored; once open, the failure is ignored and the close is
        // told.
        connect(&_socket, &QWebSocket::disconnected, this, [this] {
            ReportFailure(_socket.errorString());
            ReportClosed(_socket.error() == QAbstractSocket::UnknownSocketError
                             ? _socket.closeCode()
                             : QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        });
        connect(&_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& message) { ReportFrame(message.toUtf8()); });
        connect(&_socket, &QWebSocket::binaryMessageReceived, this, &NetworkWebSocket::ReportFrame);
    }

private:
    void StartOpening() override {
        if (_url.scheme() != u"ws" && _url.scheme() != u"wss") {
            ReportFailure(u"Only ws and wss addresses can be opened."_s);
            return;
        }
        _socket.open(_url);
    }

    // sendTextMessage returns a count of bytes, so it is compared with the UTF-8 form: "é" is one
    // QChar but two bytes.
    bool Write(const QString& text) override { return _socket.sendTextMessage(text) == text.toUtf8().size(); }

    void StartClosing() override { _socket.close(); }

    // The base class has ended the phase by now, so a disconnect that this sets off is not
    // reported.
    void Cut() override { _socket.abort(); }

    QUrl _url;
    QWebSocket _socket;
};

} // namespace

WebSocketHandle NetworkWebSocketClient::Create(const QString& url) {
    return WebSocketHandle(new NetworkWebSocket(url));
}
