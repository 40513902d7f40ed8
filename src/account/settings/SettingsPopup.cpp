/*
 * Fills the settings popup from the links, the support id and the audio state, and carries out its
 * buttons. The constructor takes copies and builds the two rows of link buttons from them; later
 * changes elsewhere do not reach an open popup. The audio setters update the popup's own flag and
 * the AudioManager together, then emit changed. A link button comes back as a plain number, which
 * OpenLink turns into an address again.
 */
#include "account/settings/SettingsPopup.h"

#include "account/settings/NotificationSettingsPopup.h"
#include "foundation/store/Keys.h"
#include "foundation/text/Isolation.h"
#include "platform/device/Application.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/toasts/ToastManager.h"

namespace {

SettingsLinkItem Item(const SettingsLinks& links, SettingsLink link, const char* name, const QString& title,
                      const char* icon) {
    // The enum travels as an int for the view, and OpenLink casts it back, so both sides rely on
    // the same numbering.
    return {.controlName = QString::fromLatin1(name),
            .caption = title,
            .symbol = QString::fromLatin1(icon),
            .link = static_cast<int>(link),
            .available = !links.Of(link).isEmpty()};
}

} // namespace

SettingsPopup::SettingsPopup() : _links(SettingsLinksConfig::Current()), _supportId(DataManager::Get<SupportId>()) {
    // Without an AudioManager both switches keep their default, on.
    if (const AudioManager* audio = AudioManager::Instance()) {
        // The manager stores mutes and the popup stores "on", so the value is inverted here and
        // again in the setters.
        _musicOn = !audio->MusicMuted();
        _sfxOn = !audio->SfxMuted();
    }
    // The view gets the buttons in this order.
    _supportLinks.Set({
        Item(_links, SettingsLink::SupportTelegram, "telegramButton", u"تلگرام"_s, "send"),
        Item(_links, SettingsLink::SupportBale, "baleButton", u"بله"_s, "message-processing"),
        Item(_links, SettingsLink::SupportRubika, "rubikaSupportButton", u"روبیکا"_s, "chat-processing"),
    });
    _socialLinks.Set({
        Item(_links, SettingsLink::SocialInstagram, "instagramButton", u"اینستاگرام"_s, "instagram"),
        Item(_links, SettingsLink::SocialRubika, "rubikaButton", u"روبیکا"_s, "chat-processing"),
        Item(_links, SettingsLink::SocialTelegram, "telegramSocialButton", u"تلگرام"_s, "send"),
        Item(_links, SettingsLink::SocialBale, "baleSocialButton", u"بله"_s, "message-processing"),
    });
}

QString SettingsPopup::SupportIdText() const {
    return u"آیدی: "_s + Isolated(_supportId);
}

void SettingsPopup::SetMusicOn(bool on) {
    _musicOn = on;
    AudioManager::Instance()->SetMusicMuted(!on);
    emit changed();
}

void SettingsPopup::SetSfxOn(bool on) {
    _sfxOn = on;
    AudioManager::Instance()->SetSfxMuted(!on);
    emit changed();
}

void SettingsPopup::OpenNotificationSettings() {
    PopupManager::Show<NotificationSettingsPopup>();
}

void SettingsPopup::CopySupportId() {
    // Keeps an empty id from replacing the clipboard's text and from announcing a copy.
    if (_supportId.isEmpty()) {
        return;
    }
    Application::Instance()->CopyText(_supportId);
    ToastManager::Instance()->FireToast(u"کپی شد"_s, ToastPosition::Top, 1500ms);
}

void SettingsPopup::OpenLink(int link) {
    // The number comes from QML and must be checked before it becomes an index: with seven
    // addresses 0 to 6 pass, while -1 and 7 are ignored.
    if (link < 0 || link >= int(_links.addresses.size())) {
        return;
    }
    // Looks in the popup's own copy, the one that decided whether the button is available, so the
    // two agree even if the configuration is replaced meanwhile.
    if (const QString& address = _links.Of(static_cast<SettingsLink>(link)); !address.isEmpty()) {
        Application::Instance()->OpenUrl(address);
    }
}
