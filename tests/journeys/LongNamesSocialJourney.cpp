/*
 * Pictures the chat and the account's screens with long names, long messages and large amounts.
 * Both tests fill the server's state first, launch to the menu and then go from popup to popup,
 * closing what would cover the next one. The dialogs that would buy or rename something are opened
 * and pictured but not confirmed, so the coach's name and belongings stay as seeded.
 */
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/offers/OfferSeed.h"
#include "journeys/LongNames.h"

using testing::IsEmpty;

namespace {

const QString Chat = u"SocialPopup/"_s;
// One word longer than the name that the fixture gives the coach. It serves as the author of the
// chat's messages and as the text typed into the rename field.
const QString LongCoach =
    u"عبدالرحمان سیدحسینی‌نژاد تبریزی‌زاده کرمانشاهی"_s;

TEST_F(LongNamesJourney, TheChatShowsLongNamesAndMessages) {
    SeedClub();
    Wallet() = {.coins = 2'345'678'901, .cash = 9'876'543'210'987};
    devserver::QuietOtherCoaches(server);
    devserver::FillRoom(server, Coach(), 30);
    devserver::SayInRoom(server, Coach(),
                         u"سلام به همه مربیان عزیز لیگ؛ امیدوارم فصل خوبی داشته باشیم و بازی "
                         u"جوان‌مردانه‌ای ببینیم. Good luck everyone!"_s);
    // Runs after the room is filled, so that the 30 messages and the one said above all carry the
    // long name; a message added later would keep its own.
    for (devserver::ChatMessage& message : devserver::LiveRoom(server, Coach()).messages) {
        message.authorName = LongCoach;
    }
    LaunchToMenu();
    Tap(u"chat"_s);
    Await(Chat + u"room0"_s);
    Picture(u"chat-rooms"_s);
    Tap(Chat + u"room0"_s);
    // The status reads connected at this point, but the input opens separately, so the next line
    // waits for that before anything is typed.
    AwaitText(Chat + u"status"_s, u"متصل"_s);
    Await(u"writing to open"_s, [&] { return Find(Chat + u"messageInput"_s)->isEnabled(); });
    Picture(u"chat-room"_s);
    // Stays in the field unsent: the picture is of the composer grown to several lines.
    Type(Chat + u"messageField"_s, u"پیامی بلند که باید در جعبه نوشتن بشکند و تا چند خط بالا برود تا مربی همه "
                                   u"آن چه نوشته را ببیند، بدون آن که چیزی بریده شود"_s);
    Picture(u"chat-composer"_s);

    Tap(Chat + u"messages/message#0/body"_s);
    Await(u"SocialMessageActionsPopup/report"_s);
    Picture(u"chat-actions"_s);
    Tap(u"SocialMessageActionsPopup/report"_s);
    Await(u"SocialReportPopup/reason1"_s);
    Picture(u"chat-report"_s);
    // The report is closed without choosing a reason, and must be gone before the stickers beneath
    // it can be tapped.
    Tap(u"SocialReportPopup/close"_s);
    AwaitGone(u"SocialReportPopup"_s);

    Tap(Chat + u"stickers"_s);
    Await(Chat + u"sticker0"_s);
    Picture(u"chat-stickers"_s);
    Tap(Chat + u"stickerTabs/tab1"_s);
    Await(Chat + u"sticker0"_s);
    Picture(u"chat-sticker-shop"_s);
    // On the second tab, tapping a sticker asks about a purchase. The test ends with that question
    // open.
    Tap(Chat + u"sticker0"_s);
    Await(u"SocialPurchasePopup/confirm"_s);
    Picture(u"chat-sticker-purchase"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, TheAccountShowsLongNamesAndBigAmounts) {
    SeedClubToTheLimits();
    // One league is won twice, so the profile has a repeated title to show next to single ones.
    server.State().championships[Coach().id] = {u"league-1"_s, u"league-2"_s, u"league-1"_s, u"league-3"_s};
    // The injuries in this squad would bring the clinic's offer over the menu. With it refused, no
    // CloseSituationsOffer is needed after the launch.
    devserver::RefusePresentations(server, Coach(), 100);
    LaunchToMenu();
    Tap(u"header/profile"_s);
    Await(u"ProfilePopup/changeName"_s);
    Picture(u"profile"_s);
    Tap(u"ProfilePopup/changeName"_s);
    Await(u"ChangeNamePopup/displayNameInputField"_s);
    Type(u"ChangeNamePopup/displayNameInputField"_s, LongCoach);
    Picture(u"rename"_s);
    Tap(u"ChangeNamePopup/close"_s);
    AwaitGone(u"ChangeNamePopup"_s);
    Tap(u"ProfilePopup/changeAvatar"_s);
    Await(u"ChangeAvatarPopup/avatar3"_s);
    Picture(u"avatars"_s);
    Tap(u"ChangeAvatarPopup/avatar1/buy"_s);
    Await(u"ConfirmPopup/confirm"_s);
    Picture(u"avatar-confirm"_s);
    // Cancelled, so the avatar is not bought and the wallet stays as it is.
    Tap(u"ConfirmPopup/cancel"_s);
    Tap(u"ChangeAvatarPopup/close"_s);
    Tap(u"ProfilePopup/close"_s);
    AwaitGone(u"ProfilePopup"_s);

    Tap(u"header/cups"_s);
    Await(u"TierLeaderboardPopup/row0"_s);
    Picture(u"tier-leaderboard"_s);
    // The coach himself leads, with his hundred thousand cups.
    Tap(u"TierLeaderboardPopup/row1"_s);
    Await(u"ProfilePopup/reportPlayer"_s);
    Picture(u"profile-other"_s);
    // The profile lies over the leaderboard from which it was opened, so it is closed first.
    Tap(u"ProfilePopup/close"_s);
    Tap(u"TierLeaderboardPopup/close"_s);

    Tap(u"header/settings"_s);
    Await(u"SettingsPopup/notificationSettingsButton"_s);
    Picture(u"settings"_s);
    Tap(u"SettingsPopup/notificationSettingsButton"_s);
    Await(u"NotificationSettingsPopup/chatToggle"_s);
    Picture(u"notification-settings"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
