/*
 * Reports messages and coaches through the game's popups, then reads the server's state to check
 * what was stored and how many requests it took. A message's report starts from its action sheet
 * in the room, while a coach's report and an opened push enter through SocialBootstrap directly.
 * What the server is to say or refuse is mostly set up before the launch, so that the room shows
 * it from the start.
 */
#include "chat/root/SocialBootstrap.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/chat/Reports.h"
#include "journeys/Journey.h"

using namespace devserver;

namespace {

const QString Report = u"SocialReportPopup/"_s;
const QString Thanks = u"گزارشت ثبت شد"_s;

class ChatReportJourney : public Journey {
protected:
    ChatReportJourney() {
        SeedClub();
        QuietOtherCoaches(server);
    }

    // The reports are kept under the coach who made them, not the one they are about. Looking them
    // up creates an empty list if there is none, so a test may read it before the first report.
    QList<ChatReport>& Reports() { return server.State().chatReports[Coach().id]; }

    /// From the menu, the action sheet of the newest message of the coach's live room.
    void OpenActionsOfTheNewest() {
        Tap(u"chat"_s);
        Tap(u"SocialPopup/room0"_s);
        AwaitText(u"SocialPopup/status"_s, u"متصل"_s);
        Tap(u"SocialPopup/messages/message#0/body"_s);
    }
};

TEST_F(ChatReportJourney, AMessageIsReportedFromItsActionSheetAtTheVersionThatTheCoachSaw) {
    const ChatMessage& said = SayInRoom(server, Coach(), u"تبلیغ فروشگاه سکه ارزان"_s);
    // The id is copied, so that the check at the end doesn't hang on a reference into a list that
    // the server owns.
    const QString messageId = said.id;
    LaunchToMenu();
    OpenActionsOfTheNewest();
    Tap(u"SocialMessageActionsPopup/report"_s);
    AwaitText(Report + u"reason1"_s, u"هرزنامه یا تبلیغ"_s);
    Tap(Report + u"reason1"_s);
    Type(Report + u"descriptionField"_s, u"ads"_s);
    Screenshot(u"chat-report-journey-choosing"_s);
    // The second tap must not send a second report, which the size of the list and the count of
    // POSTs confirm below.
    DoubleTap(Report + u"submit"_s);
    AwaitText(Report + u"status"_s, Thanks);
    Screenshot(u"chat-report-journey-completed"_s);

    ASSERT_EQ(Reports().size(), 1);
    const ChatReport& report = Reports().first();
    EXPECT_EQ(report.targetKind, u"message"_s);
    EXPECT_EQ(report.targetId, messageId);
    EXPECT_EQ(report.reasonCode, u"spam"_s);
    EXPECT_EQ(report.description, u"ads"_s);
    EXPECT_EQ(report.expectedVersion, 1);
    EXPECT_EQ(server.Count(u"POST"_s, u"/api/v1/reports"_s), 1);

    Tap(Report + u"close"_s);
    AwaitGone(u"SocialReportPopup"_s);
    // Closing the report leaves the chat open beneath it.
    EXPECT_NE(Find(u"SocialPopup"_s), nullptr);
}

TEST_F(ChatReportJourney, TheCoachIsToldWhenAReportCantBeSentAndSendsTheSameOneAgain) {
    SayInRoom(server, Coach(), u"بازی را فروختی"_s);
    // Each of the two failures strikes once: the retry reads the reasons, and after the first
    // refused submit the second goes through, with nothing reset in between.
    FailReportReasons(server);
    FailReports(server);
    LaunchToMenu();
    OpenActionsOfTheNewest();
    Tap(u"SocialMessageActionsPopup/report"_s);
    AwaitText(Report + u"status"_s, u"ارتباط برقرار نشد"_s);
    Tap(Report + u"retry"_s);
    Tap(Report + u"reason0"_s);
    Tap(Report + u"submit"_s);
    AwaitText(Report + u"status"_s, u"ارتباط برقرار نشد"_s);
    EXPECT_TRUE(Reports().isEmpty());
    Screenshot(u"chat-report-journey-failed"_s);

    // The reason isn't chosen again: the form has kept it through the failure, so the stored
    // report still says "insult". The two POSTs are the failed one and this one.
    Tap(Report + u"submit"_s);
    AwaitText(Report + u"status"_s, Thanks);
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_EQ(Reports().first().reasonCode, u"insult"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/api/v1/reports"_s), 2);
}

// The profile popup, which the account will bring, reports a coach through the root; until then a test calls it.
TEST_F(ChatReportJourney, ACoachIsReportedWithoutAVersionAndNeverHimself) {
    LaunchToMenu();
    const QString other = LiveRoom(server, Coach()).members.at(1).id;
    auto& root = ServiceLocator::Find<SocialBootstrap>();
    root.ReportUser(other);
    Tap(Report + u"reason0"_s);
    Tap(Report + u"submit"_s);
    AwaitText(Report + u"status"_s, Thanks);
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_EQ(Reports().first().targetId, other);
    EXPECT_EQ(Reports().first().expectedVersion, std::nullopt);

    Tap(Report + u"close"_s);
    AwaitGone(u"SocialReportPopup"_s);
    root.ReportUser(Coach().id);
    Tap(Report + u"reason0"_s);
    Tap(Report + u"submit"_s);
    AwaitText(Report + u"status"_s, u"نمی‌توانی پیام یا حساب خودت را گزارش کنی."_s);
    // The one report is still that on the other coach; the refused one has left nothing behind.
    EXPECT_EQ(Reports().size(), 1);
}

TEST_F(ChatReportJourney, AnOpenedChatPushBringsTheCoachToItsRoom) {
    SayInRoom(server, Coach(), u"نتیجه بازی امروز را دیدی؟"_s);
    LaunchToMenu();
    // No tap opens the chat in this test, so the room on the screen can only come from the push's
    // data.
    ServiceLocator::Find<SocialBootstrap>().ReceivePush(
        {{u"screen"_s, u"league_chat"_s}, {u"type"_s, u"league_chat"_s}, {u"room_id"_s, LiveRoom(server, Coach()).id}},
        true);
    AwaitText(u"SocialPopup/messages"_s, u"نتیجه بازی امروز را دیدی؟"_s);
    AwaitText(u"SocialPopup/status"_s, u"متصل"_s);
    Screenshot(u"chat-push-room"_s);
}

} // namespace
