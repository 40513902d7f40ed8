/*
 * Serves the chat's websockets: Accept wires a socket to Receive, which takes it through a ticket
 * to a subscription, and Forward sends it the events past its cursor. Subscribe uses Forward for
 * the backlog and Publish uses it for live events, so one cursor per peer keeps the two from
 * overlapping. Nothing here notices a new event by itself: whoever records one has to call
 * Publish. A test can have live events lost, which Publish marks and Forward then leaves out.
 */
#include "devserver/chat/ChatSockets.h"

#include "devserver/chat/ChatRooms.h"
#include "devserver/world/World.h"

#include <QJsonDocument>
#include <QWebSocket>

namespace devserver {
namespace {

/// Far beyond any frame that the game sends.
constexpr qint64 LargestFrame = 16 * 1024;

void Send(QWebSocket& socket, const QJsonObject& frame) {
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void SendError(QWebSocket& socket, const QString& code) {
    Send(socket, {{"type", "error"}, {"code", code}, {"message", QString(code).replace(u'_', u' ')}});
}

void SendMark(QWebSocket& socket, const char* type, const ChatRoom& room) {
    Send(socket, {{"type", type}, {"room_id", room.id}, {"event_seq", room.LastEventSeq()}});
}

} // namespace

ChatSockets::ChatSockets(World& world, std::function<QDateTime()> now, std::function<void()> changed)
    : _world(world), _now(std::move(now)), _changed(std::move(changed)) {
    // Events that are already there count as published, or the first Publish would spend the
    // losses a test asks for on old ones.
    for (const ChatRoom& room : _world.chatRooms) {
        _published.insert(room.id, room.LastEventSeq());
    }
}

ChatSockets::~ChatSockets() {
    DropAll();
}

void ChatSockets::Accept(std::unique_ptr<QWebSocket> socket) {
    socket->setMaxAllowedIncomingMessageSize(LargestFrame);
    QWebSocket* raw = socket.get();
    Peer& peer = _peers.emplace_back(Peer{.socket = std::move(socket)});
    // The handler keeps a reference to the peer, which holds because a std::list leaves its
    // elements in place when others are added or erased. A vector would break it.
    QObject::connect(raw, &QWebSocket::textMessageReceived, raw,
                     [this, &peer](const QString& text) { Receive(peer, text); });
    QObject::connect(raw, &QWebSocket::binaryMessageReceived, raw, [raw] { SendError(*raw, u"invalid_frame"_s); });
    QObject::connect(raw, &QWebSocket::disconnected, raw, [this, raw] { Forget(raw); });
}

void ChatSockets::Publish() {
    for (const ChatRoom& room : _world.chatRooms) {
        qint64& published = _published[room.id];
        // Each event passes here once, before anything is sent, so that all peers miss the same
        // ones. With 7 published, a last event of 9 and one loss to spend, event 8 is lost and 9
        // goes out.
        for (; published < room.LastEventSeq(); ++published) {
            if (_losses > 0) {
                _lost.insert({room.id, published + 1});
                --_losses;
            }
        }
    }
    for (Peer& peer : _peers) {
        Forward(peer, true);
    }
}

void ChatSockets::SendWatermarks() {
    for (Peer& peer : _peers) {
        if (const auto room = _world.chatRooms.constFind(peer.roomId); room != _world.chatRooms.cend()) {
            SendMark(*peer.socket, "watermark", *room);
        }
    }
}

void ChatSockets::DropAll() {
    for (Peer& peer : _peers) {
        // The signals are cut first, because aborting can emit disconnected, and Forget would then
        // erase from the list that this loop is walking.
        peer.socket->disconnect();
        peer.socket->abort();
    }
    _peers.clear();
}

void ChatSockets::SendRaw(const QString& frame) {
    for (Peer& peer : _peers) {
        if (!peer.roomId.isEmpty()) {
            peer.socket->sendTextMessage(frame);
        }
    }
}

void ChatSockets::SendEvents(const QString& roomId, const QList<qint64>& seqs) {
    const auto room = _world.chatRooms.constFind(roomId);
    if (room == _world.chatRooms.cend()) {
        return;
    }
    for (Peer& peer : _peers) {
        if (peer.roomId != roomId) {
            continue;
        }
        for (const qint64 seq : seqs) {
            // A number that is no longer kept, or not yet recorded, is passed over without a word.
            if (const auto event = std::ranges::find(room->events, seq, &ChatEvent::seq);
                event != room->events.cend()) {
                Send(*peer.socket, EventDocument(_world, *room, *event));
                peer.cursor = std::max(peer.cursor, seq);
            }
        }
    }
}

bool ChatSockets::IsWatched() const {
    return std::ranges::any_of(_peers, [](const Peer& peer) { return !peer.roomId.isEmpty(); });
}

void ChatSockets::Receive(Peer& peer, const QString& text) {
    // Text that is not a JSON object gives an empty frame, whose missing type ends in
    // invalid_frame below.
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = frame.value(u"type").toString();
    if (type == u"auth") {
        Authenticate(peer, frame);
    } else if (type != u"subscribe" && type != u"unsubscribe") {
        SendError(*peer.socket, u"invalid_frame"_s);
    } else if (peer.coachId.isEmpty()) {
        SendError(*peer.socket, u"not_authenticated"_s);
    } else if (type == u"subscribe") {
        Subscribe(peer, frame);
    } else if (frame.value(u"room_id").toString() == peer.roomId) {
        peer.roomId.clear();
    }
}

// A ticket that is refused ends the socket: the game asks for another.
void ChatSockets::Authenticate(Peer& peer, const QJsonObject& frame) {
    if (!peer.coachId.isEmpty()) {
        SendError(*peer.socket, u"already_authenticated"_s);
        return;
    }
    const QDateTime now = _now();
    const QString digest = Session::Digest(frame.value(u"ticket").toString());
    QList<ChatTicket>& tickets = _world.chatTickets;
    // Tickets are kept as digests, so the presented one is hashed before the search. An expired
    // ticket is treated like an unknown one.
    const auto ticket = std::ranges::find_if(
        tickets, [&](const ChatTicket& kept) { return kept.digest == digest && now < kept.expiresAt; });
    if (ticket == tickets.end()) {
        Refuse(peer);
        return;
    }
    // The id is copied out because erasing the ticket invalidates the iterator. The ticket is
    // spent from here on, even if the refusal below turns the socket away.
    const QString coachId = ticket->coachId;
    tickets.erase(ticket);
    int& refusals = _world.chatAccounts[coachId].ticketRefusals;
    const bool isRefused = refusals > 0;
    // Each refusal that a test has ordered is used up by one valid ticket; unknown tickets don't
    // count against it.
    refusals -= isRefused ? 1 : 0;
    _changed();
    if (isRefused) {
        Refuse(peer);
        return;
    }
    peer.coachId = coachId;
    Send(*peer.socket, {{"type", "authenticated"}});
}

void ChatSockets::Refuse(Peer& peer) {
    SendError(*peer.socket, u"invalid_ticket"_s);
    peer.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

// The backlog comes from the room's event list, lost events too. A cursor below the retention floor gets none: the
// "synced" mark beyond it sends the game to the event list, which answers that it is gone.
void ChatSockets::Subscribe(Peer& peer, const QJsonObject& frame) {
    const auto room = _world.chatRooms.constFind(frame.value(u"room_id").toString());
    const QJsonValue after = frame.value(u"after_seq");
    // toInteger falls back to -1 for a number that isn't whole, so 2.5 is turned down along with
    // negatives and non-numbers.
    if (!after.isDouble() || after.toInteger(-1) < 0) {
        SendError(*peer.socket, u"invalid_frame"_s);
        return;
    }
    if (room == _world.chatRooms.cend() || !room->MemberOf(peer.coachId)) {
        SendError(*peer.socket, u"chat_not_member"_s);
        return;
    }
    // A new subscription replaces the earlier one, as a peer has room for a single room and
    // cursor.
    peer.roomId = room->id;
    peer.cursor = after.toInteger() < room->eventFloor ? room->LastEventSeq() : after.toInteger();
    Forward(peer, false);
    // The mark comes after the backlog, so that a client that reads it has already been sent the
    // events before it.
    SendMark(*peer.socket, "synced", *room);
}

// A peer that follows no room has an empty id, which finds none and sends nothing.
void ChatSockets::Forward(Peer& peer, bool isLive) {
    const auto room = _world.chatRooms.constFind(peer.roomId);
    if (room == _world.chatRooms.cend()) {
        return;
    }
    for (const ChatEvent& event : room->events) {
        if (event.seq > peer.cursor) {
            // The cursor moves on even for a lost event. With a cursor at 7 and event 8 lost, the
            // peer gets 9 and sees a gap, and 8 isn't sent late by the next Publish.
            peer.cursor = event.seq;
            if (!isLive || !_lost.contains({room->id, event.seq})) {
                Send(*peer.socket, EventDocument(_world, *room, event));
            }
        }
    }
}

void ChatSockets::Forget(const QWebSocket* socket) {
    const auto peer = std::ranges::find(_peers, socket, [](const Peer& known) { return known.socket.get(); });
    if (peer != _peers.end()) {
        peer->socket->disconnect();
        // This runs inside the socket's own signal, so the socket must outlive the call. Ownership
        // is released before the erase, which would otherwise destroy it on the spot.
        peer->socket.release()->deleteLater();
        _peers.erase(peer);
    }
}

} // namespace devserver
