#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

QJsonValue TeamStatus(const Call& call) {
    call.Caller();
    return QJsonObject{
        {"server_time", WireTime(call.now)},
        {"live_window_sec", 90},
        {"has_team_instance", false},
        {"assignments", QJsonArray()},
    };
}

} // namespace

void AddTeamStatusRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/me/team-instance"_s, TeamStatus);
}

} // namespace devserver
