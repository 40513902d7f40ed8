#pragma once

#include "devserver/Literals.h"

namespace devserver {

// Addresses are relative to the server.

inline QString CrestUrl(int kit) {
    return u"/images/crests/%1.png"_s.arg(kit);
}

inline QString BadgeUrl(int tier) {
    return u"/images/badges/%1.png"_s.arg(tier);
}

/// A coach's own face, by his id, or an avatar of the shop, by its code.
inline QString AvatarUrl(const QString& name) {
    return u"/images/avatars/%1.png"_s.arg(name);
}

/// The game appends the footballer's name and ".png".
inline QString PortraitFolder(int kit, bool isKeeper) {
    return isKeeper ? u"/images/keepers/"_s : u"/images/players/%1/"_s.arg(kit);
}

} // namespace devserver
