#pragma once

#include "foundation/profile/PlayerProfileDto.h"

/// Where an avatar's picture is: the address that its config gives, else the one that its code implies. The
/// addresses are relative to the pictures' base.
namespace AvatarImageUrlResolver {

QString Resolve(const QString& currencyCode, const std::optional<AvatarConfig>& config);

/// The config's url, else its image url when the url is empty; empty without a config.
QString GetFromConfig(const std::optional<AvatarConfig>& config);

/// "DEFAULT_AVATAR", or "AVATAR_" and a name, as the server's pictures are named; empty for any other code.
QString ResolveFromCurrencyCode(const QString& currencyCode);

} // namespace AvatarImageUrlResolver
