#pragma once

#include "platform/async/Completion.h"
#include "platform/core/ScopedInstance.h"
#include "platform/time/Timer.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>
#include <stdexcept>

/// A frame that couldn't be sent.
class WebSocketError : public std::runtime_error {
public:
    explicit WebSocketError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// One websocket connection to one address, on the main thread. It tells how it ends exactly once: a socket that never
/// opened by `failed`, an open one by `closed`, and one that its owner aborted not at all. Received frames wait in a
/// queue until the owner drains it, so that they are handled where the owner chooses: a window, once a frame.
class WebSocket : public QObject {
    Q_OBJECT

public:
    /// Time for the server to answer the opening handshake.
    static constexpr TimeSpan OpenDeadline = 15s;

    /// Starts the opening handshake and returns; the connection lives on until it ends. `opened` or `failed`
    /// follows, possibly before the call returns. Later calls do nothing.
    void Connect();

    bool IsOpen() const { return _phase == Phase::Open; }

    /// Throws WebSocketError when the socket isn't open or the frame can't be handed over.
    Task<> Send(QString text);

    /// Sends the normal close frame and completes when the socket has ended. A socket that isn't open is aborted.
    Task<> Close();

    /// Ends the connection at once without a close frame. Waiting frames are dropped, and nothing is reported.
    void Abort();

    /// Hands the waiting frames to `received`, oldest first, on the calling thread. A handler may abort or let go of
    /// the socket: the rest are dropped then.
    void DrainQueue();

signals:
    void opened();
    void failed(const QString& reason);
    /// Whichever side closed; 1006 when the connection dropped without a close frame.
    void closed(int code);
    /// A text frame as UTF-8, a binary one as it came.
    void received(const QByteArray& frame);
    /// A frame has come to an empty queue.
    void framesWaiting();

protected:
    virtual void StartOpening() = 0;
    /// False when the frame wasn't taken.
    virtual bool Write(const QString& text) = 0;
    /// Sends the close frame; the end follows as a ReportClosed.
    virtual void StartClosing() = 0;
    virtual void Cut() = 0;

    // What the connection does, reported by the subclass. Each reports only where it fits the socket's course.

    void ReportOpened();
    void ReportFailure(const QString& reason);
    void ReportClosed(int code);
    void ReportFrame(QByteArray frame);

private:
    enum class Phase { Created, Connecting, Open, Ended };

    void End();

    Phase _phase = Phase::Created;
    bool _isAborted = false;
    QList<QByteArray> _queue;
    Timer _openDeadline;
    Completion<> _ended;
};

/// Letting go of a socket aborts and silences it at once, and deletes it later: its owner may let go inside one of its
/// notifications.
struct ReleaseWebSocket {
    void operator()(WebSocket* socket) const;
};

using WebSocketHandle = std::unique_ptr<WebSocket, ReleaseWebSocket>;

/// Makes every websocket. The game runs on a NetworkWebSocketClient.
class WebSocketClient : public ScopedInstance<WebSocketClient> {
public:
    virtual ~WebSocketClient() = default;

    /// A socket that waits for its Connect.
    virtual WebSocketHandle Create(const QString& url) = 0;
};
