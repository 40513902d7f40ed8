/*
 * Plays the purchase and choice of an avatar through the game's own popups against the development
 * server. The server's state is set before the launch and outlives the restart, so the test can
 * compare what the coach sees with what the server holds.
 */
#include "journeys/HubJourney.h"

namespace {

const QString Choice = u"ChangeAvatarPopup/"_s;

class AvatarJourney : public HubJourney {
protected:
    // Waits on the picture's url, which carries the avatar's code. The null check covers the time
    // before the header exists.
    void AwaitHeaderAvatar(const QString& code) {
        Await(u"the header's avatar"_s, [&] {
            const QQuickItem* avatar = Find(u"header/profile/avatar"_s);
            return avatar && avatar->property("url").toString().contains(code);
        });
    }

    void OpenChoice() {
        Tap(u"header/profile"_s);
        Tap(u"ProfilePopup/changeAvatar"_s);
    }
};

TEST_F(AvatarJourney, BuysAnAvatarWearsItAndStillWearsItAfterARestart) {
    Wallet().coins = 500;
    LaunchToMenu();
    OpenChoice();
    Await(Choice + u"avatar3"_s);
    EXPECT_NE(Find(Choice + u"avatar0/selectedSign"_s), nullptr);
    AwaitPictures();
    Screenshot(u"avatar-choice"_s);

    Tap(Choice + u"avatar1/buy"_s);
    EXPECT_EQ(TextOf(u"ConfirmPopup/message"_s), u"آیا از خرید آواتار شاهین با 150 سکه مطمئن هستید؟"_s);
    Tap(u"ConfirmPopup/confirm"_s);
    Await(Choice + u"avatar1/select"_s);
    // 500 - 150 = 350. Buying only unlocks the avatar; wearing it takes the separate tap on select
    // below.
    ExpectCoins(350);
    EXPECT_EQ(Find(Choice + u"avatar1/buy"_s), nullptr);

    Tap(Choice + u"avatar1/select"_s);
    AwaitGone(Choice);
    EXPECT_EQ(server.State().shoppers[Coach().id].equippedAvatar, u"AVATAR_FALCON"_s);
    AwaitHeaderAvatar(u"AVATAR_FALCON"_s);
    Await(u"the profile's avatar"_s, [&] {
        const QQuickItem* avatar = Find(u"ProfilePopup/avatar"_s);
        return avatar && avatar->property("url").toString().contains(u"AVATAR_FALCON"_s);
    });
    AwaitPictures();
    Screenshot(u"avatar-worn"_s);
    Tap(u"ProfilePopup/close"_s);
    AwaitGone(u"ProfilePopup"_s);

    // Launches again with the same server, so the worn avatar has to survive outside the popups.
    LaunchToMenu();
    AwaitHeaderAvatar(u"AVATAR_FALCON"_s);
    OpenChoice();
    Await(Choice + u"avatar1/selectedSign"_s);
    // The first avatar is still owned and can be chosen again.
    EXPECT_NE(Find(Choice + u"avatar0/select"_s), nullptr);
}

} // namespace
