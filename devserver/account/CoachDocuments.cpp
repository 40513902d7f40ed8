#include "devserver/account/CoachDocuments.h"

#include "devserver/Literals.h"
#include "devserver/http/Wire.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/world/Team.h"

namespace devserver {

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

QJsonValue CoachDocument(const Team& team) {
    if (team.coachId.isEmpty()) {
        return {};
    }
    QJsonObject avatar = AvatarDocument(DefaultAvatar(team.coachId));
    avatar.insert(u"config", Merged(avatar[u"config"].toObject(), {{"rarity", "common"}}));
    return QJsonObject{{"player_id", team.coachId}, {"display_name", team.coachName}, {"avatar", avatar}};
}

} // namespace devserver
