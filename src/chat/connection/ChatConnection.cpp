/*
 * Keeps one live chat socket to the server and turns its frames into signals. ConnectAsync starts
 * a loop that fetches a ticket, opens a socket and sends the ticket; the session counts as
 * authenticated only when the server's frame says so, and that frame also sends the wanted
 * subscription. Incoming bytes wait in the socket until DispatchMessageQueue drains them, reads
 * large bursts on a worker and hands each frame to Handle. One stop source spans the loop and the
 * reconnects after a close, so stopping it ends both, while a second one ends with the object
 * itself.
 */
#include "chat/connection/ChatConnection.h"

#include "chat/api/SocialApiClient.h"
#include "platform/async/Delay.h"
#include "platform/async/SharedTask.h"
#include "platform/device/Random.h"
#include "platform/json/Json.h"

#include <QScopeGuard>

#include <stdexcept>

namespace {

// Goes out with ConnectionFailed after a failed pass of the connect loop; the exception's own
// words are not passed on.
const QString FailedText =
    u"اتصال گفت‌وگو برقرار نشد؛ تلاش دوباره انجام می‌شود."_s;

// What goes out. Each carries its type first.

struct AuthFrame {
    QString ticket;

    static void Fields(auto& field, auto& self) {
        field("type", u"auth"_s);
        field("ticket", self.ticket);
    }
};

struct SubscribeFrame {
    QString roomId;
    qint64 afterSeq = 0;

    static void Fields(auto& field, auto& self) {
        field("type", u"subscribe"_s);
        field("room_id", self.roomId);
        field("after_seq", self.afterSeq);
    }
};

struct UnsubscribeFrame {
    QString roomId;

    static void Fields(auto& field, auto& self) {
        field("type", u"unsubscribe"_s);
        field("room_id", self.roomId);
    }
};

// What comes in: every frame reads into one record, straight from its bytes, as a burst brings a hundred of them.

/// An event's message, or an error's words: the two frames give the member the same name.
struct FrameMessage {
    std::optional<MessageDto> record;
    std::optional<QString> text;
};

// Sorts the member by its JSON kind: an object becomes the record, a plain value such as "busy"
// becomes the text, and null leaves both empty. Handle relies on this to tell an error's words
// from an event's message.
JsonFrame Accept(FrameMessage& value, JsonValue&& token) {
    if (token.IsObject()) {
        return Json::Detail::Accept(value.record, std::move(token));
    }
    if (!token.IsNull() && !token.IsContainer()) {
        Json::Detail::Read(token, value.text.emplace());
    }
    // An array is neither, and is passed over.
    return {};
}

} // namespace

// One record serves every type of frame. Members that a frame doesn't carry keep their defaults,
// and Handle picks by type the ones that count.
struct ChatConnection::Frame {
    int protocolVersion = 0;
    QString type;
    QString roomId;
    std::optional<qint64> eventSeq;
    FrameMessage message;
    QString code;

    static void Fields(auto& field, auto& self) {
        field("protocol_version", self.protocolVersion);
        field("type", self.type);
        field("room_id", self.roomId);
        field("event_seq", self.eventSeq);
        field("message", self.message);
        field("code", self.code);
    }
};

namespace {

/// Null for a frame that is no JSON object, or doesn't read as one. Touches nothing but the bytes, so that a worker
/// may run it.
std::optional<ChatConnection::Frame> Read(const QByteArray& bytes) {
    ChatConnection::Frame frame;
    try {
        if (JsonValue::Stream(bytes, Json::Detail::Into(frame))) {
            return frame;
        }
    } catch (const JsonError&) {
    }
    // Whatever was filled in before an error is dropped with the frame, and the other frames of
    // the burst are still read.
    return std::nullopt;
}

/// The address on the base's host: a path from elsewhere is taken only when it can't move the host.
QString SocketUrl(const QString& base, const QString& websocketPath) {
    const QString path = websocketPath.isEmpty() ? u"/ws"_s : websocketPath;
    if (!path.startsWith(u'/')) {
        throw std::invalid_argument("The ticket's websocket path doesn't start with a slash.");
    }
    // The constructor has stripped the base's trailing slashes, so the join has just the path's
    // own. A throw from here counts as a failed attempt in ConnectLoop.
    return base + path;
}

} // namespace

// Keeps only host and port, dropping the API's path: https with port 8443 gives wss with port
// 8443. Without an explicit port QUrl reports -1, which leaves the port unset here too.
QString ChatConnection::WebSocketBase(const QUrl& apiBase) {
    QUrl base;
    base.setScheme(apiBase.scheme() == u"https" ? u"wss"_s : u"ws"_s);
    base.setHost(apiBase.host());
    base.setPort(apiBase.port());
    return base.toString();
}

// Doubles with each attempt up to 30 seconds, plus up to one random second so that clients don't
// all return at once. Three attempts give 8 to 9 seconds; five give 32, cut to 30. The inner limit
// keeps the shift small however long the failures go on.
TimeSpan ChatConnection::BackOff(int attempts) {
    return FromSeconds(std::min(30, 1 << std::min(5, attempts)) + Random::Range(0.0, 1.0));
}

ChatConnection::ChatConnection(SocialApiClient& api, QString websocketBaseUrl) : _api(api) {
    if (websocketBaseUrl.isEmpty()) {
        throw std::invalid_argument("websocketBaseUrl");
    }
    while (websocketBaseUrl.endsWith(u'/')) {
        websocketBaseUrl.chop(1);
    }
    _wsBase = std::move(websocketBaseUrl);
}

ChatConnection::~ChatConnection() {
    Dispose();
}

Task<> ChatConnection::ConnectAsync() {
    if (_disposed) {
        throw std::logic_error("ChatConnection is disposed.");
    }
    // The gate lets one caller at a time decide whether to start a loop, so two calls can't both
    // find none running.
    const AsyncLock::Holder gate = co_await _gate.Acquire(_disposal.get_token());
    if (_socket && _socket->IsOpen()) {
        co_return;
    }
    if (_connectLoopRunning) {
        // The running loop is told to stop, but it may still be inside a wait. RestartAsync gets
        // that loop's completion now, before StartLoop replaces it, and starts the next one once
        // it has ended.
        _lifetime.request_stop();
        Start(RestartAsync(this, _activeConnectTask));
    } else {
        StartLoopWithNewLifetime();
    }
}

Task<> ChatConnection::RestartAsync(ChatConnection* self, Completion<> previousLoop) {
    // Waits on the disposal token, since the lifetime's has just been stopped and would end this
    // wait at once.
    co_await previousLoop.Wait(self->_disposal.get_token());
    const AsyncLock::Holder gate = co_await self->_gate.Acquire(self->_disposal.get_token());
    if (self->MayStartLoop()) {
        self->StartLoopWithNewLifetime();
    }
}

Task<> ChatConnection::ReconnectAsync(ChatConnection* self, std::stop_token token) {
    co_await Delay(BackOff(self->_attempts), token);
    const AsyncLock::Holder gate = co_await self->_gate.Acquire(token);
    // Another call may have connected or stopped the lifetime during the delay, so both are
    // checked again under the gate.
    if (!token.stop_requested() && self->MayStartLoop()) {
        self->StartLoop(token);
    }
}

bool ChatConnection::MayStartLoop() const {
    return !_disposed && !(_socket && _socket->IsOpen()) && !_connectLoopRunning;
}

void ChatConnection::StartLoop(const std::stop_token& token) {
    // Each loop gets a completion of its own; a reused one would already count as complete.
    _activeConnectTask = {};
    Start(ConnectLoop(this, token, _activeConnectTask));
}

void ChatConnection::StartLoopWithNewLifetime() {
    // Stopping the old source first also ends a reconnect that still waits on its token.
    _lifetime.request_stop();
    _lifetime = std::stop_source();
    StartLoop(_lifetime.get_token());
}

Task<> ChatConnection::ConnectLoop(ChatConnection* self, std::stop_token token, Completion<> ended) {
    self->_connectLoopRunning = true;
    // Runs on every way out, exceptions included. The flag falls before the completion, so that a
    // waiting RestartAsync finds the loop ended.
    const auto end = qScopeGuard([self, ended] {
        self->_connectLoopRunning = false;
        ended.Complete();
    });
    while (!token.stop_requested()) {
        try {
            // Every pass fetches a new ticket, which also brings the socket's path.
            const TicketDto ticket = co_await SharedTask<TicketDto>(self->_api.GetSessionTicketAsync()).Wait(token);
            const QString url = SocketUrl(self->_wsBase, ticket.websocketPath);
            if (self->_socket) {
                // Its close will never be heard: the new socket starts unauthenticated and unsubscribed.
                self->_socket.reset();
                self->ForgetSession();
                // Handlers of the signal just sent may have stopped this lifetime, so it is
                // checked before a new socket is made.
                ThrowIfCancelled(token);
            }
            self->_socket = WebSocketClient::Instance()->Create(url);
            WebSocket* socket = self->_socket.get();
            self->Attach(socket);
            if (co_await OpenAsync(socket, token)) {
                co_await socket->Send(Json::Serialize(AuthFrame{ticket.ticket}));
                // The loop's work ends with the ticket sent. Handle takes the server's reply, and
                // OnClosed any later loss.
                co_return;
            }
        } catch (const std::exception&) {
            if (token.stop_requested()) {
                co_return;
            }
            emit self->AuthenticationChanged(false);
            emit self->ServerError(ConnectionFailed, FailedText);
        }
        // Handlers of the two signals may have stopped the lifetime as well.
        ThrowIfCancelled(token);
        ++self->_attempts;
        co_await Delay(BackOff(self->_attempts), token);
    }
}

Task<bool> ChatConnection::OpenAsync(QPointer<WebSocket> socket, std::stop_token token) {
    // Empty once it has opened, else the reason why it didn't.
    const Completion<std::optional<QString>> outcome;
    // Both connections end with this object, so none outlives the wait. They are made before
    // Connect, so that an early outcome isn't missed.
    const QObject handlers;
    connect(socket, &WebSocket::opened, &handlers, [outcome] { outcome.Complete(std::nullopt); });
    connect(socket, &WebSocket::failed, &handlers, [outcome](const QString& reason) { outcome.Complete(reason); });
    socket->Connect();
    std::optional<QString> failure;
    try {
        failure = co_await outcome.Wait(token);
    } catch (const OperationCanceled&) {
        if (socket) {
            socket->Abort();
        }
        throw;
    }
    if (failure) {
        throw WebSocketError(*failure);
    }
    // The socket may have closed or gone between its opening and this point; false sends the loop
    // into another attempt.
    co_return socket && socket->IsOpen();
}

void ChatConnection::Attach(WebSocket* socket) {
    // Only collects the bytes; DispatchMessageQueue reads them right after it drains the socket.
    connect(socket, &WebSocket::received, this, [this](const QByteArray& frame) { _drained.append(frame); });
    connect(socket, &WebSocket::closed, this, &ChatConnection::OnClosed);
    connect(socket, &WebSocket::framesWaiting, this, &ChatConnection::FramesWaiting);
}

// The pending room stays, so the next authentication subscribes to it again. Clearing the
// subscribed one keeps SendSubscription from taking that for a repeat.
void ChatConnection::ForgetSession() {
    _authenticated = false;
    _subscribedRoom.clear();
    _subscribedCursor = -1;
    emit AuthenticationChanged(false);
}

void ChatConnection::OnClosed() {
    ForgetSession();
    // A close after a deliberate stop starts no reconnect.
    if (_disposed || !_lifetime.stop_possible() || _lifetime.stop_requested()) {
        return;
    }
    ++_attempts;
    Start(ReconnectAsync(this, _lifetime.get_token()));
}

void ChatConnection::Handle(Frame& frame) {
    const QString type = frame.type;
    if (type == u"watermark" || type == u"synced") {
        emit WatermarkReceived(frame.roomId, frame.eventSeq.value_or(0));
    } else if (type == u"error" && !frame.message.record) {
        emit ServerError(frame.code, frame.message.text.value_or(QString()));
    } else if (type == u"authenticated") {
        // Reset here rather than on opening, so the delays keep growing while sockets open but
        // never authenticate.
        _attempts = 0;
        _authenticated = true;
        emit AuthenticationChanged(true);
        if (!_pendingRoom.isEmpty()) {
            Start(SendSubscription(_pendingRoom, _pendingCursor));
        }
    } else if ((type == u"event" || type.startsWith(u"chat.")) && !frame.message.text) {
        emit EventReceived(ChatEventDto{.protocolVersion = frame.protocolVersion,
                                        .type = std::move(frame.type),
                                        .roomId = std::move(frame.roomId),
                                        .eventSeq = frame.eventSeq.value_or(0),
                                        .message = std::move(frame.message.record)});
    }
}

Task<> ChatConnection::SubscribeAsync(QString room, qint64 cursor) {
    // Noted before sending: if the connection isn't live, the wish waits for the next
    // authentication.
    _pendingRoom = room;
    _pendingCursor = cursor;
    co_await SendSubscription(std::move(room), cursor);
}

Task<> ChatConnection::SendSubscription(QString room, qint64 cursor) {
    if (!IsLive() || (_subscribedRoom == room && _subscribedCursor == cursor)) {
        co_return;
    }
    // Recorded before the sends, so the same request made meanwhile is dropped as a repeat. Going
    // from room A to B sends an unsubscribe for A first; a new cursor for the same room sends only
    // the subscribe.
    const QString oldRoom = std::exchange(_subscribedRoom, room);
    _subscribedCursor = cursor;
    if (!oldRoom.isEmpty() && oldRoom != room) {
        co_await _socket->Send(Json::Serialize(UnsubscribeFrame{oldRoom}));
    }
    co_await _socket->Send(Json::Serialize(SubscribeFrame{room, cursor}));
}

Task<> ChatConnection::UnsubscribeAsync(QString room) {
    if (IsLive() && !room.isEmpty()) {
        co_await _socket->Send(Json::Serialize(UnsubscribeFrame{room}));
    }
    // Forgotten even when nothing could be sent, or the next authentication would subscribe to the
    // room again.
    if (_pendingRoom == room) {
        _pendingRoom.clear();
    }
    if (_subscribedRoom == room) {
        _subscribedRoom.clear();
        _subscribedCursor = -1;
    }
}

Task<> ChatConnection::DisconnectAsync() {
    ForgetSession();
    _lifetime.request_stop();
    WebSocketHandle socket = std::move(_socket);
    if (!socket) {
        co_return;
    }
    // Cuts the handlers before closing, so this close doesn't reach OnClosed.
    socket->disconnect(this);
    co_await socket->Close();
}

void ChatConnection::DispatchMessageQueue() {
    // What came while a burst was read waits behind it.
    if (_reading || !_socket) {
        return;
    }
    WebSocket* const socket = _socket.get();
    std::vector<Frame> frames = std::exchange(_read, {});
    if (std::exchange(_readFrom, nullptr) != socket) {
        // Read from a socket that has gone since.
        frames.clear();
    }
    socket->DrainQueue();
    // A large burst goes to the worker and leaves the buffer empty, so the loop below finds
    // nothing. Frames from an earlier burst are still handled in this call, ahead of the new ones.
    if (_drained.size() >= LargeBurst) {
        Start(ReadBurst(this, std::exchange(_drained, {})));
    }
    for (const QByteArray& bytes : std::exchange(_drained, {})) {
        if (std::optional<Frame> frame = Read(bytes)) {
            frames.push_back(std::move(*frame));
        }
    }
    for (Frame& frame : frames) {
        // A handler may let go of the socket: the rest were its own.
        if (_socket.get() != socket) {
            return;
        }
        Handle(frame);
    }
}

Task<> ChatConnection::ReadBurst(QPointer<ChatConnection> self, QList<QByteArray> frames) {
    self->_reading = true;
    // Null once it has gone, so that a new socket in its place isn't taken for it.
    const QPointer<WebSocket> socket = self->_socket.get();
    std::vector<Frame> read = co_await self->_readers.Run([frames = std::move(frames)] {
        std::vector<Frame> read;
        for (const QByteArray& bytes : frames) {
            if (std::optional<Frame> frame = Read(bytes)) {
                read.push_back(std::move(*frame));
            }
        }
        return read;
    });
    // The connection may have been destroyed while the worker ran; the worker itself holds only
    // the bytes.
    if (!self) {
        co_return;
    }
    self->_reading = false;
    self->_read = std::move(read);
    self->_readFrom = socket;
    // The burst, and what came meanwhile, wait for the next drain.
    if (self->_socket) {
        emit self->FramesWaiting();
    }
}

void ChatConnection::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so that MayStartLoop refuses from here on. Stopping the lifetime ends the loop
    // and reconnects; the disposal source ends waits for the gate and for a previous loop.
    _disposed = true;
    _lifetime.request_stop();
    _socket.reset();
    _disposal.request_stop();
}
