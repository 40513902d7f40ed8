/*
 * Serves the caller's own profile and stores how far he is in each tutorial. ProfileDocument
 * stands outside the unnamed namespace because the change of a display name answers with it too.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/shop/Avatars.h"
#include "devserver/world/World.h"

namespace devserver {

QJsonObject ProfileDocument(const Call& call) {
    const Coach& coach = call.Caller();
    QJsonObject tutorials;
    for (const auto& [sequence, step] : call.world.tutorials[coach.id].asKeyValueRange()) {
        tutorials.insert(sequence, step);
    }
    // Built once, so the id and the avatar in the profile can't differ.
    const QJsonObject avatar = AvatarDocument(EquippedAvatar(call.world, coach));
    const QJsonObject player{
        {"id", coach.id},
        {"display_name", coach.name},
        {"progression", ProgressionDocument(call.world.progressions[coach.id])},
        {"equipped_avatar_currency_id", avatar[u"id"]},
        {"equipped_avatar", avatar},
        {"tutorial_progress", tutorials},
    };
    return {{"player", player}, {"wallet", WalletDocument(call.CallersWallet())}, {"support_id", coach.supportId}};
}

namespace {

QJsonValue SaveTutorialProgress(const Call& call) {
    // Inserting replaces the step stored for that sequence, so the last one sent wins, even when
    // it is lower.
    call.world.tutorials[call.Caller().id].insert(call.Text("sequence_id"), call.Integer("step_index"));
    return QJsonObject();
}

} // namespace

void AddProfileRoutes(Router& router) {
    router.Add(u"GET /api/v1/player/profile"_s, ProfileDocument);
    router.Add(u"POST /api/v1/player/tutorial-progress"_s, SaveTutorialProgress);
}

} // namespace devserver
