/*
 * Turns coaches, their avatars and their progress into the JSON objects that the profile routes
 * put together. The functions work from their arguments alone and change no state.
 */
#include "devserver/account/CoachDocuments.h"

#include "devserver/Literals.h"
#include "devserver/account/Progression.h"
#include "devserver/http/Wire.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/world/Team.h"

namespace devserver {
namespace {

constexpr int XpPerLevel = 200;

} // namespace

// 149 cups give tier 0 and 150 give tier 1. 700 cups would give 4, which the cap turns into 3, the
// last.
int TierOf(int cups) {
    return std::min(cups / CupsPerTier, CupTiers - 1);
}

// The tier must lie between 0 and 3, as it indexes the names. Tier 1 becomes rank 2 with 150 to
// 299 cups; the last tier's maximum is null.
QJsonObject CupTierDocument(int tier) {
    const QStringList names{u"برنزی"_s, u"نقره‌ای"_s, u"طلایی"_s, u"الماس"_s};
    const bool isLast = tier == CupTiers - 1;
    return {
        {"rank", tier + 1},
        {"name", names[tier]},
        {"section_name", u"مربیان"_s},
        {"logo_url", BadgeUrl(tier)},
        {"description", u"ردهٔ "_s + names[tier]},
        {"min_cups", tier * CupsPerTier},
        {"max_cups", isLast ? QJsonValue() : (tier + 1) * CupsPerTier - 1},
    };
}

Avatar DefaultAvatar(const QString& coachId) {
    return {.id = u"avatar-"_s + coachId, .code = DefaultAvatarCode, .name = u"مربی"_s, .url = AvatarUrl(coachId)};
}

QJsonObject AvatarDocument(const Avatar& avatar) {
    return {
        {"id", avatar.id},
        {"code", avatar.code},
        {"name", avatar.name},
        {"config", QJsonObject{{"url", avatar.url}, {"image_url", avatar.url}}},
    };
}

// XP is stored as one total and split here: 450 XP is level 3 with 50 of 200 towards the next.
QJsonObject ProgressionDocument(const Progression& earned) {
    return {
        {"level", earned.xp / XpPerLevel + 1},
        {"xp", earned.xp % XpPerLevel},
        // The goal of the level, which "xp" counts towards.
        {"xp_to_next_level", XpPerLevel},
        {"cups", earned.cups},
        {"peak_cups", earned.peakCups},
        {"cup_tier", CupTierDocument(TierOf(earned.cups))},
    };
}

QJsonValue CoachDocument(const Team& team) {
    if (team.coachId.isEmpty()) {
        return {};
    }
    QJsonObject avatar = AvatarDocument(DefaultAvatar(team.coachId));
    // toObject returns a copy, so the extended config has to be inserted over the old one.
    avatar.insert(u"config", Merged(avatar[u"config"].toObject(), {{"rarity", "common"}}));
    return QJsonObject{{"player_id", team.coachId}, {"display_name", team.coachName}, {"avatar", avatar}};
}

} // namespace devserver
