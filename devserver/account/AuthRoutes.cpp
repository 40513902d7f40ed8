#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/world/World.h"

#include <QUuid>

namespace devserver {
namespace {

constexpr auto AccessLifetime = 2h;
constexpr auto RefreshLifetime = 30 * 24h;

QString NewToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

QJsonObject OpenSession(const Call& call, const QString& coachId) {
    call.world.sessions.removeIf([&](const Session& session) { return session.refreshExpiresAt <= call.now; });
    const Session session{coachId, NewToken(), NewToken(), call.now + AccessLifetime, call.now + RefreshLifetime};
    call.world.sessions.append(session);
    return {{"access_token", session.accessToken}, {"refresh_token", session.refreshToken}};
}

QJsonValue SignInAsGuest(const Call& call) {
    const QString deviceId = call.Text("device_id");
    const Coach* known = call.world.FindCoach(deviceId);
    const Coach& coach = known ? *known : call.world.AddCoach(deviceId);
    return QJsonObject{
        {"tokens", OpenSession(call, coach.id)},
        {"is_new", known == nullptr},
        {"support_id", coach.supportId},
        {"app_password", NewToken()},
    };
}

// A refresh token works once. Its access token lives on, as requests that carry it may still be under way.
QJsonValue Refresh(const Call& call) {
    const auto session = std::ranges::find(call.world.sessions, call.Text("refresh_token"), &Session::refreshToken);
    if (session == call.world.sessions.end() || session->refreshExpiresAt <= call.now) {
        throw Refusal{401, u"unauthorized"_s};
    }
    session->refreshToken.clear();
    const QString coachId = session->coachId;
    return OpenSession(call, coachId);
}

} // namespace

void AddAuthRoutes(Router& router) {
    router.Add(u"POST /api/v1/auth/guest"_s, SignInAsGuest);
    router.Add(u"POST /api/v1/auth/refresh"_s, Refresh);
}

} // namespace devserver
