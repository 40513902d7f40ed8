/*
 * Moves a connection through phases that only go forward and lets each report act only in the
 * phase it fits, which keeps the end from being told twice. End is the one way into the last
 * phase, and it also releases whoever waits in Close.
 */
#include "platform/net/WebSocket.h"

#include "platform/core/Strings.h"

#include <QPointer>

void WebSocket::Connect() {
    if (_phase != Phase::Created) {
        return;
    }
    _phase = Phase::Connecting;
    _openDeadline.Once(OpenDeadline, [this] {
        ReportFailure(u"The server didn't answer the opening handshake in time."_s);
        Cut();
    });
    StartOpening();
}

Task<> WebSocket::Send(QString text) {
    if (!IsOpen()) {
        throw WebSocketError(u"The websocket isn't open."_s);
    }
    if (!Write(text)) {
        throw WebSocketError(u"The websocket didn't take the frame."_s);
    }
    co_return;
}

Task<> WebSocket::Close() {
    if (!IsOpen()) {
        Abort();
        co_return;
    }
    // The copy shares the outcome and lives in the coroutine, so the wait doesn't depend on the
    // socket's own member.
    const Completion<> ended = _ended;
    StartClosing();
    co_await ended.Wait();
}

void WebSocket::Abort() {
    // Set even after the end, as frames received before it could still be drained and must now be
    // dropped.
    _isAborted = true;
    if (_phase == Phase::Ended) {
        return;
    }
    const bool isStarted = _phase != Phase::Created;
    End();
    if (isStarted) {
        Cut();
    }
}

void WebSocket::DrainQueue() {
    const QPointer<WebSocket> alive(this);
    // Taking the whole queue first lets a frame that arrives during a handler start a new queue
    // and be announced again.
    for (const QByteArray& frame : std::exchange(_queue, {})) {
        if (!alive || _isAborted) {
            return;
        }
        emit received(frame);
    }
}

void WebSocket::ReportOpened() {
    if (_phase == Phase::Connecting) {
        _phase = Phase::Open;
        _openDeadline.Stop();
        emit opened();
    }
}

void WebSocket::ReportFailure(const QString& reason) {
    if (_phase == Phase::Connecting) {
        End();
        emit failed(reason);
    }
}

void WebSocket::ReportClosed(int code) {
    if (_phase == Phase::Open) {
        End();
        emit closed(code);
    }
}

void WebSocket::ReportFrame(QByteArray frame) {
    if (_phase != Phase::Open) {
        return;
    }
    _queue.append(std::move(frame));
    if (_queue.size() == 1) {
        emit framesWaiting();
    }
}

void WebSocket::End() {
    _phase = Phase::Ended;
    _openDeadline.Stop();
    _ended.Complete();
}

void ReleaseWebSocket::operator()(WebSocket* socket) const {
    socket->disconnect();
    socket->Abort();
    socket->deleteLater();
}
