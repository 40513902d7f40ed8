/*
 * Every HTTP request takes one path: it is logged, checked against the overrides and, unless one
 * of them steps in, answered by the router from a world that has first caught up with the clock.
 * That world is shared by the routes, the chat sockets and the messaging channel. An answered
 * request saves it when it may have changed, then publishes what the sockets and devices are due.
 * While someone listens, a one-second timer does the same work between requests, unless the clock
 * is frozen.
 */
#include "devserver/DevServer.h"

#include "devserver/CatchUp.h"
#include "devserver/Routes.h"
#include "devserver/http/Wire.h"
#include "devserver/messaging/ChatPushes.h"

#include <QWebSocket>

#include <stdexcept>

namespace devserver {

// Members initialise in the order of their declaration, so the clock and the world must stay
// declared before the sockets and the messaging channel, which are handed the world and callbacks.
DevServer::DevServer(Options options)
    : _options(std::move(options)),
      _clock(_options.startTime, _options.freezeClock),
      _stateFile(_options.stateFile),
      _world(_stateFile.Load({.seed = _options.seed})),
      _sockets(
          _world, [this] { return Now(); }, [this] { Keep(); }),
      _messaging(_world, [this] { Keep(); }) {
    AddRoutes(_router);
    if (!_options.freezeClock) {
        QObject::connect(&_ticks, &QTimer::timeout, [this] { Tick(); });
        _ticks.start(1s);
    }
    // The game caches pictures by their whole address, so on a new port it would fetch and keep each once more.
    if (_options.port == 0 && Listener::IsFree(quint16(_world.port))) {
        _options.port = quint16(_world.port);
    }
    Listen();
    // Kept so that the next run with port 0 can take this port again. It has to follow Listen,
    // which replaces a 0 with the port really opened.
    _world.port = _options.port;
    // Saving at once makes an unwritable state file fail the construction; later saves through
    // Keep only warn.
    if (!_stateFile.Save(_world)) {
        throw std::runtime_error(u"cannot write %1"_s.arg(_options.stateFile).toStdString());
    }
}

// Keeps what no request has saved: that a report was read, and what a test has arranged.
DevServer::~DevServer() {
    Keep();
}

QString DevServer::Url() const {
    return u"http://127.0.0.1:%1"_s.arg(_options.port);
}

void DevServer::Stop() {
    _listener.reset();
    _sockets.DropAll();
    _messaging.DropAll();
}

void DevServer::Listen() {
    _listener.emplace(
        _options.port, std::bind_front(&DevServer::Receive, this),
        Listener::SocketHandlers{{ChatTicket::SocketPath,
                                  [this](std::unique_ptr<QWebSocket> socket) { _sockets.Accept(std::move(socket)); }},
                                 {MessagingChannel::Path, [this](std::unique_ptr<QWebSocket> socket) {
                                      _messaging.Accept(std::move(socket));
                                  }}});
    // With the real port written back, Stop followed by Listen reopens the same one, and Url stays
    // right.
    _options.port = _listener->Port();
}

void DevServer::AdvanceClock(std::chrono::milliseconds duration) {
    _clock.Advance(duration);
    CatchUp(_world, Now());
    Publish();
}

int DevServer::Count(const QString& method, const QString& pathFragment) const {
    const RequestFilter filter{method, pathFragment};
    return int(std::ranges::count_if(_requests, std::bind_front(&RequestFilter::Matches, filter)));
}

void DevServer::Override(const QString& method, const QString& pathFragment, Mishap mishap, Repeat repeat) {
    _overrides.Add({method, pathFragment}, std::move(mishap), repeat);
}

void DevServer::Release() {
    // The exchange empties the list first, so a request held meanwhile lands in the new list and
    // not in the one being walked. Released requests go straight to Answer: they are neither
    // logged again nor matched with an override again.
    for (const auto& [request, connection] : std::exchange(_held, {})) {
        Send(Answer(request), connection);
    }
}

Coach& DevServer::CoachOf(const QString& deviceId) {
    Coach* known = FindCoach(_world, deviceId);
    return known ? *known : AddCoach(_world, deviceId);
}

void DevServer::ExpireAccessTokens() {
    for (Session& session : _world.sessions) {
        // The refresh times stay as they are, so Refresh still accepts these sessions.
        session.accessExpiresAt = Now();
    }
}

void DevServer::Receive(const Request& request, const Connection& connection) {
    // Logged before any override is looked up, so Count also covers requests that never reach a
    // route.
    _requests.append(request);
    const std::optional<Mishap> mishap = _overrides.Take(request);
    if (!mishap) {
        Send(Answer(request), connection);
    } else if (const auto* response = std::get_if<Response>(&*mishap)) {
        Send(*response, connection);
    } else if (const auto* drop = std::get_if<Drop>(&*mishap)) {
        if (drop->afterActing) {
            Answer(request);
        }
        connection.Drop();
    } else if (const auto* silence = std::get_if<Silence>(&*mishap); silence && silence->afterActing) {
        // Acts, but sends nothing. A Silence that doesn't act first fails the condition above,
        // matches no later branch and so gets no answer either.
        Answer(request);
    } else if (std::holds_alternative<Hold>(*mishap)) {
        // The route runs only at Release, so the answer shows the world of that moment.
        _held.append({request, connection});
    } else if (std::holds_alternative<CutOff>(*mishap)) {
        connection.CutOff(Answer(request), WireTime(Now()).toString());
    } else if (const auto* tamper = std::get_if<Tamper>(&*mishap)) {
        Response answer = Answer(request);
        answer.body = tamper->change(answer.body);
        Send(answer, connection);
    }
}

Response DevServer::Answer(const Request& request) {
    const QDateTime now = Now();
    // Runs before the route, with the same instant, so even a GET sees matches and transfers that
    // fell due since the last request.
    const bool hasCaughtUp = CatchUp(_world, now);
    const Response response = _router.Answer({_world, _options, now, request});
    // A GET is saved only when catching up changed something; any other method is saved every
    // time. A failed save replaces the route's answer with a 500.
    if ((hasCaughtUp || request.method != u"GET") && !_stateFile.Save(_world)) {
        return ErrorResponse({500, u"internal_error"_s, "cannot write the state file"});
    }
    Publish();
    return response;
}

void DevServer::Keep() {
    if (!_stateFile.Save(_world)) {
        qWarning() << "Cannot write" << _options.stateFile;
    }
}

void DevServer::Tick() {
    constexpr int TicksAWatermark = 20;
    if (!_sockets.IsWatched() && !_messaging.HasDevices()) {
        return;
    }
    if (CatchUp(_world, Now())) {
        Keep();
    }
    Publish();
    // Ticks without a listener return above and aren't counted, so watermarks go out on every 20th
    // tick that had one.
    if (++_tickCount % TicksAWatermark == 0) {
        _sockets.SendWatermarks();
    }
}

void DevServer::Publish() {
    _sockets.Publish();
    // Queued before Deliver, so that new chat pushes leave in the same pass.
    QueueChatPushes(_world, Now());
    _messaging.Deliver();
}

void DevServer::Send(const Response& response, const Connection& connection) const {
    connection.Send(response, WireTime(Now()).toString());
}

} // namespace devserver
