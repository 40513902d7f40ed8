#pragma once

#include "devserver/Options.h"
#include "devserver/chat/ChatSockets.h"
#include "devserver/http/Listener.h"
#include "devserver/http/Overrides.h"
#include "devserver/http/Router.h"
#include "devserver/messaging/MessagingChannel.h"
#include "devserver/world/StateFile.h"
#include "devserver/world/World.h"
#include "devserver/world/WorldClock.h"

#include <QTimer>

namespace devserver {

/// The stand-in game server. It listens from its construction on, and runs on the event loop of its thread.
class DevServer {
public:
    /// Throws std::runtime_error when the port or the state file can't be used.
    explicit DevServer(Options options = {});
    ~DevServer();

    /// The base of the API and of the pictures, without a trailing slash.
    QString Url() const;
    /// Closes the port and every connection.
    void Stop();
    /// Opens the same port again.
    void Listen();

    QDateTime Now() const { return _clock.Now(); }
    void AdvanceClock(std::chrono::milliseconds duration);

    /// Every request that has arrived, overridden or not, oldest first.
    const QList<Request>& Requests() const { return _requests; }
    int Count(const QString& method, const QString& pathFragment) const;

    /// Keeps the matching requests from their route. An empty method or fragment matches any.
    void Override(const QString& method, const QString& pathFragment, Mishap mishap, Repeat repeat = Repeat::Once);
    void ClearOverrides() { _overrides.Clear(); }
    int HeldCount() const { return int(_held.size()); }
    /// Hands the held requests to their routes, also those whose client has gone.
    void Release();

    World& State() { return _world; }
    /// The chat's websockets, on the API's own port.
    ChatSockets& Sockets() { return _sockets; }
    /// The messaging service's channel, on the same port, which delivers `World::outgoingPushes`.
    MessagingChannel& Messaging() { return _messaging; }
    const Options& Settings() const { return _options; }
    /// The coach who plays on this device; a new one when there is none yet. Each topic's seeds for tests lie beside
    /// its routes, such as SeedClub in leagues/Contracts.h.
    Coach& CoachOf(const QString& deviceId);
    /// The next request gets a 401, and a refresh mends it.
    void ExpireAccessTokens();
    /// Only a new sign-in mends this.
    void ExpireAllTokens() { _world.sessions.clear(); }

private:
    void Receive(const Request& request, const Connection& connection);
    Response Answer(const Request& request);
    void Send(const Response& response, const Connection& connection) const;
    /// Saves the world outside a request, and only warns when it can't.
    void Keep();
    /// While a chat socket follows a room, or a device listens for pushes, the world catches up without waiting for a
    /// request.
    void Tick();
    /// Hands the sockets what the world has for them.
    void Publish();

    Options _options;
    WorldClock _clock;
    StateFile _stateFile;
    World _world;
    ChatSockets _sockets;
    MessagingChannel _messaging;
    QTimer _ticks;
    int _tickCount = 0;
    Router _router;
    Overrides _overrides;
    QList<Request> _requests;
    QList<std::pair<Request, Connection>> _held;
    std::optional<Listener> _listener;
};

} // namespace devserver
