/*
 * Shows the management policy and lets a coach change tactics, playstyle and tackling. The three
 * PUT routes share one handler, made by AddSetting from a path, a body key, the allowed choices
 * and a pointer to the Team field. Each answers with Policy, so the new countdowns and wallet come
 * back at once.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/team/Management.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

QJsonValue Policy(const Call& call) {
    const Season& season = call.OwnSeason();
    const Team& team = season.Own();
    QJsonObject policy{
        {"team_instance_id", team.id},
        {"formations", ArrayOf(Formations(), std::bind_front(FormationDocument, std::cref(season)))},
        {"current_formation_id", team.formationId},
        {"current_tactics", team.tactics},
        {"current_playstyle", team.playstyle},
        {"current_tackling", team.tackling},
        {"last_tactics_change_at", WireTime(season.tacticsChangedAt)},
        {"wallet", WalletDocument(call.CallersWallet())},
    };
    // Two keys per setting, such as playstyle and playstyle_paid_change.
    for (const QString& setting : Settings) {
        policy.insert(setting, FreeChangeDocument(season, setting, call.now));
        policy.insert(setting + u"_paid_change"_s, CostDocument(ChangePrice(setting)));
    }
    return policy;
}

void AddSetting(Router& router, const QString& setting, const char* bodyKey, const QStringList& choices,
                QString Team::* member) {
    // Captured by value, as the handler runs after AddSetting has returned. `bodyKey` is copied as
    // a bare pointer, so its text must outlive the router; the string literals below do.
    router.Add(u"PUT /api/v1/football-domain/team-instances/{team}/"_s + setting, [=](const Call& call) {
        QString& current = call.OwnSeason().Own().*member;
        const QString choice = call.Text(bodyKey);
        if (!choices.contains(choice)) {
            throw Refusal{400, u"invalid_request"_s};
        }
        // Sending the current choice again costs nothing. PayForChange comes before the
        // assignment, so its refusal leaves the setting as it was.
        if (choice != current) {
            PayForChange(call, setting);
            current = choice;
            if (setting == u"tactics") {
                call.OwnSeason().tacticsChangedAt = call.now;
            }
        }
        return Policy(call);
    });
}

} // namespace

void AddSettingRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/management-policy"_s, Policy);
    AddSetting(router, u"tactics"_s, "tactics", Tactics, &Team::tactics);
    AddSetting(router, u"playstyle"_s, "playstyle", Playstyles, &Team::playstyle);
    // The body key differs from the path's last part here.
    AddSetting(router, u"tackling"_s, "tackling_style", TacklingStyles, &Team::tackling);
}

} // namespace devserver
