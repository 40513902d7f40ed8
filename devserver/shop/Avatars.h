#pragma once

#include "devserver/account/CoachDocuments.h"
#include "devserver/shop/Catalogue.h"

namespace devserver {

struct Coach;
struct World;

/// The avatar that a pack of the avatar shop grants.
Avatar AvatarOf(const Pack& pack);
Avatar EquippedAvatar(World& world, const Coach& coach);

} // namespace devserver
