/*
 * Drives the settings popup and the notification popup opened from it, through taps on their
 * elements. The first shows audio state, links and the support id, and its effects are read from
 * the audio object, the store, the opened addresses, the copied texts and the toasts. The second
 * depends on a chat session, which tests start separately; its two switches follow that session's
 * reading and saving of preferences, and HTTP answers given by hand hold each phase still for
 * inspection.
 */
#include "account/settings/SettingsPopup.h"

#include "account/settings/SettingsLinksConfig.h"
#include "chat/root/SocialBootstrap.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"
#include "ui/toasts/ToastManager.h"

#include <QQuickItem>

namespace {

const QString Settings = u"SettingsPopup/"_s;
const QString Notifications = u"NotificationSettingsPopup/"_s;
const QString ReadPreferences = u"GET /api/v1/notification-preferences"_s;

/// Six good links and a support link on Rubika that is no web address.
const QString Links = uR"([{"key":"settings_links","value":{
    "support":{"telegram":"https://t.me/kv_help","bale":" https://ble.ir/kv_help ","rubika":"rubika.ir/kv_help"},
    "social":{"instagram":"https://instagram.com/kickvale","rubika":"https://rubika.ir/kickvale",
              "telegram":"https://t.me/kickvale","bale":"mailto:team@kickvale.example"}}}])"_s;

class SettingsPopupTest : public ScreenTest {
protected:
    // The links are applied before a popup is shown, because a popup keeps the links that were in
    // force when it opened.
    SettingsPopupTest() {
        ServiceLocator::Register<SettingsLinksConfig, ISettingsLinks>(std::make_unique<SettingsLinksConfig>());
        ServiceLocator::Find<ISettingsLinks>().Apply(Json::Parse<QList<GameConfigDto>>(Links));
    }

    QStringList Toasts() {
        QStringList messages;
        // The cast is unchecked and relies on TopToasts handing out a row model of ToastObject.
        for (const ToastObject& toast : static_cast<const RowModel<ToastObject>*>(toasts.TopToasts())->Rows()) {
            messages.append(toast.message);
        }
        return messages;
    }

    // The element is used without a null check, as in IsEnabled, so a test has to wait for the
    // popup before asking.
    bool IsOn(const QString& toggle) const { return Find(toggle)->property("checked").toBool(); }
    bool IsEnabled(const QString& control) const { return Find(control)->isEnabled(); }

    ToastManager toasts;
};

TEST_F(SettingsPopupTest, ShowsTheAudioAsItIsAndOnlyATapChangesIt) {
    audio.SetMusicMuted(true);
    PopupManager::Show<SettingsPopup>();
    Await(Settings + u"musicToggle"_s);
    // The toggle shows the opposite of the stored value: muted music means the switch is off.
    EXPECT_FALSE(IsOn(Settings + u"musicToggle"_s));
    EXPECT_TRUE(IsOn(Settings + u"sfxToggle"_s));
    // Opening the popup must not write anything back, so the mute set above is still stored.
    EXPECT_TRUE(DataManager::Get<MusicMuted>());

    Tap(Settings + u"musicToggle"_s);
    Tap(Settings + u"sfxToggle"_s);
    EXPECT_TRUE(IsOn(Settings + u"musicToggle"_s));
    EXPECT_FALSE(IsOn(Settings + u"sfxToggle"_s));
    // Each tap has to change both the running audio and the stored setting; otherwise the choice
    // would be lost with the next start.
    EXPECT_FALSE(audio.MusicMuted());
    EXPECT_TRUE(audio.SfxMuted());
    EXPECT_FALSE(DataManager::Get<MusicMuted>());
    EXPECT_TRUE(DataManager::Get<SfxMuted>());
}

TEST_F(SettingsPopupTest, EachLinkThatTheServerGaveOpensAsWrittenAndTheOthersStayDisabled) {
    PopupManager::Show<SettingsPopup>();
    Await(Settings + u"telegramButton"_s);
    // The address "rubika.ir/kv_help" has no scheme, so it was refused on reading and leaves this
    // button without a link.
    EXPECT_FALSE(IsEnabled(Settings + u"rubikaSupportButton"_s));
    for (const QString& button : {u"telegramButton"_s, u"baleButton"_s, u"instagramButton"_s, u"rubikaButton"_s,
                                  u"telegramSocialButton"_s, u"baleSocialButton"_s}) {
        Tap(Settings + button);
    }
    // The second address was configured with spaces around it and is opened without them.
    EXPECT_EQ(application.openedUrls, (QStringList{u"https://t.me/kv_help"_s, u"https://ble.ir/kv_help"_s,
                                                   u"https://instagram.com/kickvale"_s, u"https://rubika.ir/kickvale"_s,
                                                   u"https://t.me/kickvale"_s, u"mailto:team@kickvale.example"_s}));
    ScreenshotTallToo(u"settings"_s);
}

TEST_F(SettingsPopupTest, ALaterConfigurationReachesOnlyAPopupOpenedAfterIt) {
    auto* first = PopupManager::Show<SettingsPopup>();
    // Clears the links in force while the first popup is open. Its own copy still opens the
    // address, and only the second popup shows a disabled button.
    ServiceLocator::Find<ISettingsLinks>().Apply({});
    first->OpenLink(static_cast<int>(SettingsLink::SupportTelegram));
    first->Close();
    AwaitGone(Settings);

    PopupManager::Show<SettingsPopup>();
    Await(Settings + u"telegramButton"_s);
    EXPECT_FALSE(IsEnabled(Settings + u"telegramButton"_s));
    EXPECT_EQ(application.openedUrls, QStringList{u"https://t.me/kv_help"_s});
}

TEST_F(SettingsPopupTest, CopiesTheSupportIdWithAToastAndWithoutOneDoesNothing) {
    DataManager::Set<SupportId>(u"KV-2046"_s);
    PopupManager::Show<SettingsPopup>();
    AwaitText(Settings + u"supportIdText"_s, u"KV-2046"_s);
    // The label has a word in front of the id, but only the bare id is copied below.
    EXPECT_EQ(TextOf(Settings + u"supportIdText"_s), u"آیدی: KV-2046"_s);
    Tap(Settings + u"copySupportIdButton"_s);
    EXPECT_EQ(application.copiedTexts, QStringList{u"KV-2046"_s});
    EXPECT_EQ(Toasts(), QStringList{u"کپی شد"_s});
    // The toast is still there after 1400 ms and has to go after 1600 ms in all. The wait that
    // follows leaves time for it to fade out.
    Pass(1400ms);
    EXPECT_EQ(Toasts(), QStringList{u"کپی شد"_s});
    Pass(200ms);
    Await(u"the toast to fade"_s, [&] { return Toasts().isEmpty(); });
    PopupManager::Instance()->CloseAllPopups();
    AwaitGone(Settings);

    DataManager::Set<SupportId>(QString());
    auto* popup = PopupManager::Show<SettingsPopup>();
    Await(Settings + u"copySupportIdButton"_s);
    EXPECT_FALSE(IsEnabled(Settings + u"copySupportIdButton"_s));
    // Called directly, since a disabled button cannot be tapped: the method checks for an empty id
    // itself, and the one copied text from before stays the only one.
    popup->CopySupportId();
    EXPECT_EQ(application.copiedTexts.size(), 1);
    EXPECT_TRUE(Toasts().isEmpty());
}

class NotificationSettingsPopupTest : public SettingsPopupTest {
protected:
    // Stores a player but starts no chat session, so tests can also look at the popup without one.
    NotificationSettingsPopupTest() { DataManager::Set<PlayerId>(u"p1"_s); }

    /// The chat's session for the stored player, which reads the preferences and reports the coach looking.
    void BeginSession() {
        // Starting the session sends two requests. The one for presence is answered here, while
        // the read of the preferences stays open for the test to answer.
        chat.Initialize(ServiceLocator::Find<HttpManager>(), u"http://server/"_s);
        http.AnswerTo(u"/chat/presence", u"{}"_s);
        ProcessEvents();
    }

    void Answer(const QString& body, int status = 200) {
        http.Answer(body, status);
        ProcessEvents();
    }

    // Needs the settings popup to be open already, because the button tapped belongs to it.
    void Open() {
        Tap(Settings + u"notificationSettingsButton"_s);
        Await(Notifications + u"chatToggle"_s);
    }

    // Gives an empty string when the status line is absent, so a test can compare without looking
    // for the element first.
    QString Status() const {
        return Find(Notifications + u"status"_s) ? TextOf(Notifications + u"status"_s) : QString();
    }

    // Takes a single enabled state, since the two switches are locked and released together.
    void ExpectSwitches(bool chatOn, bool generalOn, bool enabled) const {
        EXPECT_EQ(IsOn(Notifications + u"chatToggle"_s), chatOn);
        EXPECT_EQ(IsOn(Notifications + u"generalToggle"_s), generalOn);
        EXPECT_EQ(IsEnabled(Notifications + u"chatToggle"_s), enabled);
        EXPECT_EQ(IsEnabled(Notifications + u"generalToggle"_s), enabled);
    }

    // Registered for each test but idle until BeginSession initializes it.
    SocialBootstrap& chat = Register<SocialBootstrap>();
};

TEST_F(NotificationSettingsPopupTest, WithoutAChatSessionBothShowOnAndWaitForASignIn) {
    PopupManager::Show<SettingsPopup>();
    Open();
    // Without a session both switches show the default, on, and are locked. There is no button to
    // retry and no request is sent, because there is nobody to ask for.
    ExpectSwitches(true, true, false);
    EXPECT_EQ(Status(), u"پس از ورود در دسترس است"_s);
    EXPECT_EQ(Find(Notifications + u"retryButton"_s), nullptr);
    ScreenshotTallToo(u"notification-settings-signed-out"_s);
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(NotificationSettingsPopupTest, SavesBothPreferencesTogetherWhileTheSwitchesWaitAndRetriesAFailedOneByReading) {
    BeginSession();
    PopupManager::Show<SettingsPopup>();
    Open();
    EXPECT_EQ(http.requests.size(), 2) << "The session's first read is under way.";
    EXPECT_EQ(Status(), u"در حال دریافت…"_s);
    ExpectSwitches(true, true, false);
    Answer(uR"({"chat_enabled":false,"general_enabled":true})"_s);
    ExpectSwitches(false, true, true);
    EXPECT_EQ(Status(), QString());

    Tap(Notifications + u"generalToggle"_s);
    // Only the general switch was tapped, yet the chat value read earlier goes along unchanged, so
    // one save always carries both.
    EXPECT_EQ(http.Last(), uR"(PUT /api/v1/notification-preferences {"chat_enabled":false,"general_enabled":false})"_s);
    EXPECT_EQ(Status(), u"در حال ذخیره…"_s);
    // The tapped switch shows its new position at once and both stay locked until the server
    // answers.
    ExpectSwitches(false, false, false);
    ScreenshotTallToo(u"notification-settings-saving"_s);
    Answer(uR"({"chat_enabled":false,"general_enabled":false})"_s);
    ExpectSwitches(false, false, true);
    // The value is also kept on the device under a key that ends in the player's id, with 0 for
    // off. The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(preferences.GetInt(u"GeneralNotificationsEnabled.p1"_s, -1), 0);

    Tap(Notifications + u"chatToggle"_s);
    // The failed save takes the chat switch back to off, its last confirmed position, and unlocks
    // both.
    Answer(u"{}"_s, 503);
    ExpectSwitches(false, false, true);
    EXPECT_EQ(Status(), u"ذخیره تنظیم اعلان انجام نشد؛ دوباره تلاش کنید."_s);
    ScreenshotTallToo(u"notification-settings-failed"_s);
    // Retrying reads the preferences again instead of repeating the save, so the switches return
    // to what the server holds.
    Tap(Notifications + u"retryButton"_s);
    EXPECT_EQ(http.Last(), ReadPreferences);
    AwaitGone(Notifications + u"retryButton"_s);
}

TEST_F(NotificationSettingsPopupTest, FollowsTheSessionOfTheSignedInPlayerWhileOpen) {
    PopupManager::Show<SettingsPopup>();
    Open();
    // The session starts under an open popup, which has to move from the signed-out state to
    // loading without being reopened.
    BeginSession();
    EXPECT_EQ(Status(), u"در حال دریافت…"_s);
    Answer(uR"({"chat_enabled":true,"general_enabled":false})"_s);
    ExpectSwitches(true, false, true);

    // Only the stored player changes; the chat session still belongs to p1. The popup therefore
    // counts as signed out and returns to the locked default, so p2 does not see the choices of
    // p1.
    DataManager::Set<PlayerId>(u"p2"_s);
    AwaitText(Notifications + u"status"_s, u"پس از ورود در دسترس است"_s);
    ExpectSwitches(true, true, false);
}

} // namespace
