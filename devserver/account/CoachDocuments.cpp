#include "devserver/account/CoachDocuments.h"

#include "devserver/Literals.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/world/Team.h"

namespace devserver {

QJsonObject AvatarDocument(const QString& coachId) {
    const QString url = AvatarUrl(coachId);
    return {
        {"id", u"avatar-"_s + coachId},
        {"code", "DEFAULT_AVATAR"},
        {"name", u"مربی"_s},
        {"config", QJsonObject{{"rarity", "common"}, {"url", url}, {"image_url", url}}},
    };
}

QJsonValue CoachDocument(const Team& team) {
    if (team.coachId.isEmpty()) {
        return {};
    }
    return QJsonObject{
        {"player_id", team.coachId}, {"display_name", team.coachName}, {"avatar", AvatarDocument(team.coachId)}};
}

} // namespace devserver
