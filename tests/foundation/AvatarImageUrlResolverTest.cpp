/*
 * Checks how the address of an avatar's picture is chosen: from the config when it has one,
 * otherwise from a file name built out of the currency code.
 */
#include "foundation/profile/AvatarImageUrlResolver.h"

#include "support/Testing.h"

namespace {

const QString Folder = u"/football-assets/avatars/"_s;

// Outer blanks and letter case do not matter. The AVATAR_ prefix is cut and the rest lowercased,
// so AVATAR_STRIKER_2 becomes striker_2.png. The prefix must open the code and have something
// after it, which rules out MY_AVATAR_LION and AVATAR_.
TEST(AvatarImageUrlResolverTest, ACodeNamesThePictureOfItsAvatarOrNoneAtAll) {
    const std::pair<QString, QString> cases[] = {
        {u"DEFAULT_AVATAR"_s, Folder + u"default_avatar.png"_s},
        {u" default_avatar "_s, Folder + u"default_avatar.png"_s},
        {u"  avatar_Lion \t"_s, Folder + u"lion.png"_s},
        {u"AVATAR_STRIKER_2"_s, Folder + u"striker_2.png"_s},
        {u"AVATAR_"_s, QString()},
        {u"MY_AVATAR_LION"_s, QString()},
        {u"COIN"_s, QString()},
        {u"   "_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [code, url] : cases) {
        EXPECT_EQ(AvatarImageUrlResolver::ResolveFromCurrencyCode(code), url) << qPrintable(code);
        EXPECT_EQ(AvatarImageUrlResolver::Resolve(code, std::nullopt), url) << qPrintable(code);
    }
}

// An empty url counts as an absent one and lets imageUrl through.
TEST(AvatarImageUrlResolverTest, TheConfigsUrlComesFirstThenItsImageUrlThenTheCode) {
    struct Case {
        std::optional<AvatarConfig> config;
        QString url;
    };
    const Case cases[] = {
        {AvatarConfig{.url = u"/pictures/a.png"_s, .imageUrl = u"/pictures/b.png"_s}, u"/pictures/a.png"_s},
        {AvatarConfig{.url = QString(), .imageUrl = u"/pictures/b.png"_s}, u"/pictures/b.png"_s},
        {AvatarConfig{.url = std::nullopt, .imageUrl = u"/pictures/b.png"_s}, u"/pictures/b.png"_s},
        {AvatarConfig{}, Folder + u"lion.png"_s},
        {std::nullopt, Folder + u"lion.png"_s},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(AvatarImageUrlResolver::Resolve(u"AVATAR_LION"_s, each.config), each.url);
    }
    // Without a config there is no code here to fall back on, so the result is empty.
    EXPECT_EQ(AvatarImageUrlResolver::GetFromConfig(std::nullopt), QString());
}

} // namespace
