/*
 * Walks one coach through the settings popup and on to the notification settings, and checks each
 * change where it lands: in DataManager, in the preferences, in the server's chat account, or
 * among the opened links and copied texts. A second launch then shows that the toggles are drawn
 * from what was kept. AwaitSwitchable stands between the taps on the notification toggles and
 * before the server's state is read.
 */
#include "devserver/chat/ChatSeed.h"
#include "foundation/store/Keys.h"
#include "journeys/Journey.h"

#include <QQuickItem>

namespace {

const QString Settings = u"SettingsPopup/"_s;
const QString Notifications = u"NotificationSettingsPopup/"_s;

class SettingsJourney : public Journey {
protected:
    SettingsJourney() {
        SeedClub();
        devserver::QuietOtherCoaches(server);
    }

    bool IsOn(const QString& toggle) const { return Find(toggle)->property("checked").toBool(); }

    // The toggle is looked up afresh at each check, since it may not exist when the wait begins,
    // and a disabled one does not count.
    void AwaitSwitchable() {
        Await(u"the preferences"_s, [&] {
            const QQuickItem* toggle = Find(Notifications + u"chatToggle"_s);
            return toggle && toggle->isEnabled();
        });
    }

    devserver::ChatAccount& ChatAccount() { return server.State().chatAccounts[Coach().id]; }
};

TEST_F(SettingsJourney, SwitchesSoundAndNotificationsCopiesTheSupportIdAndOpensTheServersLinks) {
    LaunchToMenu();
    Tap(u"header/settings"_s);
    Tap(Settings + u"musicToggle"_s);
    Tap(Settings + u"sfxToggle"_s);
    EXPECT_TRUE(DataManager::Get<MusicMuted>());
    EXPECT_TRUE(DataManager::Get<SfxMuted>());
    EXPECT_FALSE(Find(Settings + u"rubikaSupportButton"_s)->isEnabled()) << "The server's link has no host.";
    Tap(Settings + u"telegramButton"_s);
    Tap(Settings + u"baleSocialButton"_s);
    EXPECT_EQ(OpenedUrls(), (QStringList{u"https://t.me/kickvale_support"_s, u"mailto:hello@kickvale.example"_s}));
    Tap(Settings + u"copySupportIdButton"_s);
    EXPECT_EQ(CopiedTexts(), QStringList{Coach().supportId});
    AwaitText(u"toast"_s, u"کپی شد"_s);
    Screenshot(u"settings-journey"_s);

    Tap(Settings + u"notificationSettingsButton"_s);
    AwaitSwitchable();
    Tap(Notifications + u"chatToggle"_s);
    AwaitSwitchable();
    Tap(Notifications + u"generalToggle"_s);
    AwaitSwitchable();
    EXPECT_FALSE(ChatAccount().chatEnabled);
    EXPECT_FALSE(ChatAccount().generalEnabled);
    // The fallback of -1 tells a key that was never written from a stored 0, which means off.
    EXPECT_EQ(preferences.GetInt(u"GeneralNotificationsEnabled."_s + Coach().id, -1), 0);
    Screenshot(u"notification-settings-journey"_s);

    LaunchToMenu();
    EXPECT_TRUE(DataManager::Get<MusicMuted>());
    Tap(u"header/settings"_s);
    Await(Settings + u"musicToggle"_s);
    // The toggle shows sound on, the stored value shows it muted, so a true MusicMuted must come
    // back as an unchecked toggle.
    EXPECT_FALSE(IsOn(Settings + u"musicToggle"_s));
    Tap(Settings + u"notificationSettingsButton"_s);
    AwaitSwitchable();
    EXPECT_FALSE(IsOn(Notifications + u"chatToggle"_s));
    EXPECT_FALSE(IsOn(Notifications + u"generalToggle"_s));
}

} // namespace
