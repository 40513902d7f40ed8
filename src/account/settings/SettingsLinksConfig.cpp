/*
 * Reads the settings links out of the game configuration and keeps only addresses that pass
 * ValidLink. Read finds the configuration entry, walks the table of places and fills one slot for
 * each link, and Current hands out the set held by the registered config. A bad or absent link
 * costs only its own slot, which stays empty.
 */
#include "account/settings/SettingsLinksConfig.h"

#include <QUrl>

namespace {

struct Place {
    SettingsLink link;
    const char* section;
    const char* channel;
};

// Ties each link to its section and channel in the JSON. A new SettingsLink needs a row here and a
// larger `addresses` array, since the enum's value is the index into it.
constexpr std::array<Place, 7> Places{{
    {SettingsLink::SupportTelegram, "support", "telegram"},
    {SettingsLink::SupportBale, "support", "bale"},
    {SettingsLink::SupportRubika, "support", "rubika"},
    {SettingsLink::SocialInstagram, "social", "instagram"},
    {SettingsLink::SocialRubika, "social", "rubika"},
    {SettingsLink::SocialTelegram, "social", "telegram"},
    {SettingsLink::SocialBale, "social", "bale"},
}};

QString ReadLink(const JsonValue& config, const Place& place) {
    const JsonValue* section = config.Find(QLatin1StringView(place.section));
    const JsonValue* channel =
        section && section->IsObject() ? section->Find(QLatin1StringView(place.channel)) : nullptr;
    // A section that is no object or a channel that is no string counts as absent, so odd
    // configuration never throws here.
    return channel && channel->GetKind() == JsonValue::Kind::String ? SettingsLinksConfig::ValidLink(channel->Text())
                                                                    : QString();
}

} // namespace

const SettingsLinks& SettingsLinksConfig::Current() {
    // Static because a reference to it is returned and must outlive the call.
    static const SettingsLinks none;
    const auto* registered = ServiceLocator::TryFind<SettingsLinksConfig>();
    return registered ? registered->_current : none;
}

SettingsLinks SettingsLinksConfig::Read(const QList<GameConfigDto>& configs) {
    // Starts empty, so links of an earlier configuration do not linger after Apply.
    SettingsLinks links;
    const auto entry = std::ranges::find(configs, Key, &GameConfigDto::key);
    if (entry == configs.end() || !entry->value.IsObject()) {
        return links;
    }
    for (const Place& place : Places) {
        links.addresses[static_cast<size_t>(place.link)] = ReadLink(entry->value, place);
    }
    return links;
}

QString SettingsLinksConfig::ValidLink(const QString& text) {
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        return {};
    }
    const QString scheme = url.scheme();
    if (scheme == u"http" || scheme == u"https") {
        return url.host().isEmpty() ? QString() : trimmed;
    }
    if (scheme == u"mailto") {
        const QString address = url.path();
        const qsizetype at = address.lastIndexOf(u'@');
        // Some text must follow the last "@": in "a@" it stands at 1, which is not below 2 - 1, so
        // the address is refused; in "a@b" 1 is below 2 and it passes.
        return at >= 0 && at < address.size() - 1 ? trimmed : QString();
    }
    return {};
}
