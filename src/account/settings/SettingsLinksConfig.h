#pragma once

#include "foundation/services/StartupParticipants.h"

#include <array>

/// The support chats and the game's social pages, each of which a button of the settings opens.
enum class SettingsLink {
    SupportTelegram,
    SupportBale,
    SupportRubika,
    SocialInstagram,
    SocialRubika,
    SocialTelegram,
    SocialBale
};

/// An address for each link, as the server wrote it but trimmed; empty where there is none.
struct SettingsLinks {
    std::array<QString, 7> addresses;

    const QString& Of(SettingsLink link) const { return addresses[static_cast<size_t>(link)]; }
};

/// The links that the server's public game configuration gives under "settings_links": an object of two sections,
/// "support" and "social", each naming its channels. The build ships none. A link that is missing, or no web or mail
/// address with a host, is left out, and its button stays disabled.
class SettingsLinksConfig final : public ISettingsLinks {
public:
    static inline const QString Key = QStringLiteral("settings_links");

    /// The links in force: the registered config's, or none before the start-up has read the configuration.
    static const SettingsLinks& Current();

    /// Replaces every link with those of the configuration.
    void Apply(const QList<GameConfigDto>& configs) override { _current = Read(configs); }

    /// The links of the first entry of the key; none without a list, an entry, or an object for its value.
    static SettingsLinks Read(const QList<GameConfigDto>& configs);

    /// The trimmed text, when it is an absolute http or https address with a host, or a mailto address with a domain;
    /// else empty.
    static QString ValidLink(const QString& text);

private:
    SettingsLinks _current;
};
