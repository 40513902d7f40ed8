/*
 * Chooses between the address in an avatar's config and one built from its code. An empty string
 * means that a step found nothing: Resolve then moves on from the config to the code, and its
 * caller learns that there is no picture.
 */
#include "foundation/profile/AvatarImageUrlResolver.h"

#include "platform/core/Strings.h"

namespace AvatarImageUrlResolver {

namespace {

const QString Folder = u"/football-assets/avatars/"_s;
const QString AvatarPrefix = u"AVATAR_"_s;

} // namespace

QString Resolve(const QString& currencyCode, const std::optional<AvatarConfig>& config) {
    const QString fromConfig = GetFromConfig(config);
    return fromConfig.isEmpty() ? ResolveFromCurrencyCode(currencyCode) : fromConfig;
}

QString GetFromConfig(const std::optional<AvatarConfig>& config) {
    if (!config) {
        return {};
    }
    const QString url = config->url.value_or(QString());
    return url.isEmpty() ? config->imageUrl : url;
}

QString ResolveFromCurrencyCode(const QString& currencyCode) {
    const QString code = currencyCode.trimmed().toUpper();
    if (code == u"DEFAULT_AVATAR") {
        return Folder + u"default_avatar.png"_s;
    }
    // The bare prefix is refused because it would lead to a file named just ".png".
    if (!code.startsWith(AvatarPrefix) || code.size() == AvatarPrefix.size()) {
        return {};
    }
    // " avatar_Lion " is trimmed and raised to "AVATAR_LION", then gives
    // "/football-assets/avatars/lion.png".
    return Folder + code.mid(AvatarPrefix.size()).toLower() + u".png"_s;
}

} // namespace AvatarImageUrlResolver
