#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/shop/Avatars.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

constexpr int XpPerLevel = 200;
constexpr int CupsPerTier = 150;

QJsonObject CupTier(int cups) {
    const QStringList names{u"برنزی"_s, u"نقره‌ای"_s, u"طلایی"_s, u"الماس"_s};
    const int last = int(names.size()) - 1;
    const int tier = std::min(cups / CupsPerTier, last);
    return {
        {"rank", tier + 1},
        {"name", names[tier]},
        {"section_name", u"مربیان"_s},
        {"logo_url", BadgeUrl(tier)},
        {"description", u"ردهٔ "_s + names[tier]},
        {"min_cups", tier * CupsPerTier},
        {"max_cups", tier == last ? QJsonValue() : (tier + 1) * CupsPerTier - 1},
    };
}

} // namespace

QJsonObject ProfileDocument(const Call& call) {
    const Coach& coach = call.Caller();
    QJsonObject tutorials;
    for (const auto& [sequence, step] : call.world.tutorials[coach.id].asKeyValueRange()) {
        tutorials.insert(sequence, step);
    }
    const Progression& earned = call.world.progressions[coach.id];
    const QJsonObject progression{
        {"level", earned.xp / XpPerLevel + 1},
        {"xp", earned.xp % XpPerLevel},
        {"xp_to_next_level", XpPerLevel - earned.xp % XpPerLevel},
        {"cups", earned.cups},
        {"peak_cups", earned.peakCups},
        {"cup_tier", CupTier(earned.cups)},
    };
    const QJsonObject avatar = AvatarDocument(EquippedAvatar(call.world, coach));
    const QJsonObject player{
        {"id", coach.id},
        {"display_name", coach.name},
        {"progression", progression},
        {"equipped_avatar_currency_id", avatar[u"id"]},
        {"equipped_avatar", avatar},
        {"tutorial_progress", tutorials},
    };
    return {{"player", player}, {"wallet", WalletDocument(call.CallersWallet())}, {"support_id", coach.supportId}};
}

namespace {

QJsonValue SaveTutorialProgress(const Call& call) {
    call.world.tutorials[call.Caller().id].insert(call.Text("sequence_id"), call.Integer("step_index"));
    return QJsonObject();
}

} // namespace

void AddProfileRoutes(Router& router) {
    router.Add(u"GET /api/v1/player/profile"_s, ProfileDocument);
    router.Add(u"POST /api/v1/player/tutorial-progress"_s, SaveTutorialProgress);
}

} // namespace devserver
