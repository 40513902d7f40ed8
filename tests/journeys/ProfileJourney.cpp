/*
 * Walks through the profile popup by tapping it as a player would, and compares each screen with
 * the development server's state. One fixture opens the coach's own page from the header and
 * renames him there; the other reaches another coach's page through a chat message and reports
 * him. What the server has to hold beforehand is seeded before LaunchToMenu.
 */
#include "devserver/chat/ChatSeed.h"
#include "journeys/HubJourney.h"

using namespace devserver;

namespace {

const QString Profile = u"ProfilePopup/"_s;
const QString Rename = u"ChangeNamePopup/"_s;

class ProfileJourney : public HubJourney {
protected:
    void OpenOwnProfile() {
        Tap(u"header/profile"_s);
        Await(Profile + u"changeName"_s);
    }

    void RenameTo(const QString& name) {
        Tap(Profile + u"changeName"_s);
        Await(Rename + u"displayNameInputField"_s);
        Type(Rename + u"displayNameInputField"_s, name);
        Tap(Rename + u"submitButton"_s);
    }
};

TEST_F(ProfileJourney, TheCoachRenamesHimselfFreeThenForCoinsAndIsAnsweredWithTheCensoredName) {
    // The list names league-1 twice, so the page opens on a coach with a repeated championship.
    server.State().championships[Coach().id] = {u"league-1"_s, u"league-2"_s, u"league-1"_s};
    Wallet().coins = 500;
    LaunchToMenu();
    OpenOwnProfile();
    AwaitText(Profile + u"displayName"_s, Coach().name);
    EXPECT_EQ(TextOf(Profile + u"teamName"_s), Season().Own().name);
    AwaitPictures();
    Screenshot(u"profile-journey-own"_s);

    // The first change is free, so the 500 coins seeded above stay whole.
    RenameTo(u"Kasra"_s);
    AwaitGone(Rename);
    AwaitText(Profile + u"displayName"_s, u"Kasra"_s);
    EXPECT_EQ(Coach().name, u"Kasra"_s);
    ExpectCoins(500);

    Tap(Profile + u"changeName"_s);
    AwaitText(Rename + u"submitButton"_s, u"200"_s);
    Screenshot(u"profile-journey-paid-rename"_s);
    Tap(Rename + u"close"_s);
    AwaitGone(Rename);
    // The popup now asks 200, which leaves 500 - 200 = 300 coins. The charge stands even though
    // the server censors the name.
    RenameTo(u"Coach idiot"_s);
    AwaitText(u"AlertPopup"_s, u"نام شما به دلیل داشتن کلمات نامناسب ویرایش شد"_s);
    AwaitText(Profile + u"displayName"_s, u"Coach *****"_s);
    ExpectCoins(300);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(Rename);
    EXPECT_EQ(Coach().name, u"Coach *****"_s);

    // A second launch shows that the censored name comes back after a fresh start.
    LaunchToMenu();
    OpenOwnProfile();
    AwaitText(Profile + u"displayName"_s, u"Coach *****"_s);
}

class ProfileFromChatJourney : public Journey {
protected:
    ProfileFromChatJourney() {
        SeedClub();
        QuietOtherCoaches(server);
    }
};

TEST_F(ProfileFromChatJourney, AnotherCoachsPageOpensFromHisNameAndReportsHim) {
    const ChatMessage& said = SayInRoom(server, Coach(), u"سلام مربی"_s);
    const QString rivalId = said.authorId;
    LaunchToMenu();
    Tap(u"chat"_s);
    Tap(u"SocialPopup/room0"_s);
    Tap(u"SocialPopup/messages/message#0/authorButton"_s);
    Await(Profile + u"reportPlayer"_s);
    // Renaming belongs to the coach's own page, so the button must be missing here.
    EXPECT_EQ(Find(Profile + u"changeName"_s), nullptr);
    EXPECT_EQ(TextOf(Profile + u"displayName"_s), said.authorName);
    AwaitPictures();
    Screenshot(u"profile-journey-other"_s);

    Tap(Profile + u"reportPlayer"_s);
    // The profile has to be gone before the report's reasons are tapped.
    AwaitGone(Profile);
    Tap(u"SocialReportPopup/reason0"_s);
    Tap(u"SocialReportPopup/submit"_s);
    AwaitText(u"SocialReportPopup/status"_s, u"گزارشت ثبت شد"_s);
    const QList<ChatReport>& reports = server.State().chatReports[Coach().id];
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().targetKind, u"user"_s);
    EXPECT_EQ(reports.first().targetId, rivalId);
}

} // namespace
