#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>

#include <functional>
#include <list>
#include <memory>

class QJsonObject;
class QWebSocket;

namespace devserver {

struct World;

/// The chat's websockets. A socket presents a ticket, follows one room from a cursor, gets that room's backlog and then
/// its events as they happen.
class ChatSockets {
public:
    /// `changed` is told when a frame has changed the world, which only a used ticket does.
    ChatSockets(World& world, std::function<QDateTime()> now, std::function<void()> changed);
    /// Drops every socket.
    ~ChatSockets();

    void Accept(std::unique_ptr<QWebSocket> socket);
    /// Sends each socket the events of its room that it hasn't had.
    void Publish();
    /// Tells each socket the latest event of its room.
    void SendWatermarks();
    /// Cuts every socket without a close frame.
    void DropAll();
    /// The next `count` events of any room reach no socket as they happen; a backlog still holds them.
    void LoseLiveEvents(int count) { _losses += count; }
    /// Each socket that follows a room gets this text frame as it stands, JSON or not.
    void SendRaw(const QString& frame);
    /// Each socket that follows the room gets these of its kept events in this order, repeats too, and counts every
    /// event up to the highest of them as had, so that none of those comes again live.
    void SendEvents(const QString& roomId, const QList<qint64>& seqs);
    /// Some socket follows a room.
    bool IsWatched() const;

private:
    struct Peer {
        std::unique_ptr<QWebSocket> socket;
        /// Empty until the socket has presented a ticket.
        QString coachId;
        /// Empty while it follows none.
        QString roomId;
        /// The last event of the room that the socket has had, or has lost.
        qint64 cursor = 0;
    };

    void Receive(Peer& peer, const QString& text);
    void Authenticate(Peer& peer, const QJsonObject& frame);
    static void Refuse(Peer& peer);
    void Subscribe(Peer& peer, const QJsonObject& frame);
    /// The events after the peer's cursor; `isLive` leaves out those that a test has had lost.
    void Forward(Peer& peer, bool isLive);
    void Forget(const QWebSocket* socket);

    World& _world;
    std::function<QDateTime()> _now;
    std::function<void()> _changed;
    std::list<Peer> _peers;
    /// By room, the last event that has gone out live, or been lost.
    QMap<QString, qint64> _published;
    /// Room id and event seq of each lost event.
    QSet<std::pair<QString, qint64>> _lost;
    int _losses = 0;
};

} // namespace devserver
