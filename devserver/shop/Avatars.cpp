/*
 * Turns avatar packs and a coach's stored choice into avatars that can be shown.
 */
#include "devserver/shop/Avatars.h"

#include "devserver/pictures/PictureUrls.h"
#include "devserver/world/World.h"

namespace devserver {

Avatar AvatarOf(const Pack& pack) {
    return {.id = pack.code, .code = pack.avatar, .name = pack.name, .url = AvatarUrl(pack.avatar)};
}

Avatar EquippedAvatar(World& world, const Coach& coach) {
    const QString& equipped = world.shoppers[coach.id].equippedAvatar;
    const QList<Pack>& packs = AvatarPacks();
    const auto pack = std::ranges::find(packs, equipped, &Pack::avatar);
    // An empty choice means the default avatar, and so does a code that no pack has any longer.
    return equipped.isEmpty() || pack == packs.end() ? DefaultAvatar(coach.id) : AvatarOf(*pack);
}

} // namespace devserver
