/*
 * Guest sign-in and refresh both end in OpenSession, which stores a session in the world and
 * returns its two tokens. The world keeps only their digests, so the plain tokens exist just in
 * the response.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/world/World.h"

#include <QUuid>

namespace devserver {
namespace {

constexpr auto AccessLifetime = 2h;
constexpr auto RefreshLifetime = 30 * 24h;

// Id128 gives 32 hex digits, without braces or hyphens.
QString NewToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

QJsonObject OpenSession(const Call& call, const QString& coachId) {
    // Lapsed sessions are swept whenever a new one opens, which keeps the list from growing
    // without end. The refresh time decides, as it outlasts the access time.
    call.world.sessions.removeIf([&](const Session& session) { return session.refreshExpiresAt <= call.now; });
    const QString access = NewToken();
    const QString refresh = NewToken();
    call.world.sessions.append({coachId, Session::Digest(access), Session::Digest(refresh), call.now + AccessLifetime,
                                call.now + RefreshLifetime});
    return {{"access_token", access}, {"refresh_token", refresh}};
}

QJsonValue SignInAsGuest(const Call& call) {
    const QString deviceId = call.Text("device_id");
    const Coach* known = FindCoach(call.world, deviceId);
    const Coach& coach = known ? *known : AddCoach(call.world, deviceId);
    return QJsonObject{
        {"tokens", OpenSession(call, coach.id)},
        {"is_new", known == nullptr},
        {"support_id", coach.supportId},
        {"app_password", NewToken()},
    };
}

// A refresh token works once. Its access token lives on, as requests that carry it may still be under way.
QJsonValue Refresh(const Call& call) {
    const QString digest = Session::Digest(call.Text("refresh_token"));
    const auto session = std::ranges::find(call.world.sessions, digest, &Session::refreshDigest);
    if (session == call.world.sessions.end() || session->refreshExpiresAt <= call.now) {
        throw Refusal{401, u"unauthorized"_s};
    }
    // A digest is 64 hex digits and never empty, so a cleared one can't be found again.
    session->refreshDigest.clear();
    // Copied, because OpenSession removes and appends sessions, which can invalidate the iterator.
    const QString coachId = session->coachId;
    return OpenSession(call, coachId);
}

} // namespace

void AddAuthRoutes(Router& router) {
    router.Add(u"POST /api/v1/auth/guest"_s, SignInAsGuest);
    router.Add(u"POST /api/v1/auth/refresh"_s, Refresh);
}

} // namespace devserver
