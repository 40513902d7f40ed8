#pragma once

#include "chat/api/ChatRecords.h"
#include "platform/async/AsyncLock.h"
#include "platform/async/WorkerPool.h"
#include "platform/core/Strings.h"
#include "platform/net/WebSocket.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <stop_token>
#include <vector>

class SocialApiClient;

/// The chat window's live link to the server, one websocket at a time: it fetches a session ticket, opens the socket
/// on the API's host, presents the ticket, follows one room from an event cursor, and turns the server's frames into
/// its four signals. A failed attempt or a lost socket is tried again after a growing pause, until the owner
/// disconnects or disposes it. Frames are handled only inside DispatchMessageQueue, which the window calls once a
/// frame; everything but the reading of a burst runs on the main thread.
class ChatConnection : public QObject {
    Q_OBJECT

public:
    static constexpr auto ConnectionFailed = "connection_failed"_L1;
    /// Reading this many frames would hold up the window's frame.
    static constexpr qsizetype LargeBurst = 16;

    /// A frame of the server's as it reads.
    struct Frame;

    /// The socket's scheme, host and port for an API base: "wss" for "https", else "ws".
    static QString WebSocketBase(const QUrl& apiBase);
    /// The pause before attempt `attempts` + 1: 2, 4, 8, 16, then 30 seconds, each with up to a second more.
    static TimeSpan BackOff(int attempts);

    /// Throws std::invalid_argument for an empty base address, whose trailing slashes are dropped.
    ChatConnection(SocialApiClient& api, QString websocketBaseUrl);
    ~ChatConnection() override;

    bool IsAuthenticated() const { return _authenticated; }

    /// Makes sure that a connect loop runs, unless the socket is open. Throws std::logic_error once disposed.
    Task<> ConnectAsync();
    /// Follows the room from the cursor: now when the socket is open and authenticated, else after the next
    /// authentication. Throws WebSocketError when the frame can't be sent.
    Task<> SubscribeAsync(QString room, qint64 cursor);
    Task<> UnsubscribeAsync(QString room);
    /// Ends the session without a reconnect; the room asked for stays, for the next ConnectAsync.
    Task<> DisconnectAsync();
    /// Hands the frames that the socket has received to their signals, oldest first. A burst of LargeBurst frames or
    /// more is read on a worker meanwhile, and handed over by the first call after it has been read, which
    /// FramesWaiting announces; frames that come in the meantime wait behind it.
    void DispatchMessageQueue();
    /// For good: the loop and any reconnect end, the socket is cut, and nothing is signalled any more.
    void Dispose();

signals:
    void EventReceived(const ChatEventDto& event);
    void WatermarkReceived(const QString& roomId, qint64 eventSeq);
    /// An "error" frame of the server's, or ConnectionFailed for a failed attempt.
    void ServerError(const QString& code, const QString& message);
    /// Each time the state is set, also to the same value, and after each failed attempt (false).
    void AuthenticationChanged(bool isAuthenticated);
    /// A frame has come while none was waiting: the next DispatchMessageQueue has work.
    void FramesWaiting();

private:
    // The flows below outlive no connection: each of their waits ends with the lifetime's token or the disposal's,
    // which the destructor cancels, and they unwind at once.

    static Task<> ConnectLoop(ChatConnection* self, std::stop_token token, Completion<> ended);
    /// Whether the socket is open after it has been told to connect. Throws WebSocketError when it fails to open.
    static Task<bool> OpenAsync(QPointer<WebSocket> socket, std::stop_token token);
    static Task<> RestartAsync(ChatConnection* self, Completion<> previousLoop);
    static Task<> ReconnectAsync(ChatConnection* self, std::stop_token token);

    /// Under the gate: no loop runs, the socket isn't open and the connection isn't disposed.
    bool MayStartLoop() const;
    void StartLoop(const std::stop_token& token);
    /// Cancels the old lifetime, and with it the reconnects that it waits for.
    void StartLoopWithNewLifetime();
    /// Takes the socket's notifications while it is the current one.
    void Attach(WebSocket* socket);
    /// Nothing is authenticated or subscribed any more.
    void ForgetSession();
    void OnClosed();
    void Handle(Frame& frame);
    static Task<> ReadBurst(QPointer<ChatConnection> self, QList<QByteArray> frames);
    Task<> SendSubscription(QString room, qint64 cursor);
    bool IsLive() const { return _authenticated && _socket && _socket->IsOpen(); }

    SocialApiClient& _api;
    QString _wsBase;
    AsyncLock _gate;
    WebSocketHandle _socket;
    std::stop_source _lifetime{std::nostopstate};
    /// Ends every wait of the gate once disposed.
    std::stop_source _disposal;
    /// Completes when the loop started last has ended.
    Completion<> _activeConnectTask;
    QString _pendingRoom;
    qint64 _pendingCursor = 0;
    QString _subscribedRoom;
    qint64 _subscribedCursor = -1;
    int _attempts = 0;
    bool _disposed = false;
    bool _authenticated = false;
    bool _connectLoopRunning = false;
    /// What the socket handed over in the drain under way.
    QList<QByteArray> _drained;
    WorkerPool _readers{1};
    bool _reading = false;
    /// A burst that has been read, for the next drain while its socket is the one.
    std::vector<Frame> _read;
    QPointer<WebSocket> _readFrom;
};
