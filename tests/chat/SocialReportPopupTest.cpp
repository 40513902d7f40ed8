/*
 * Drives the report dialog through its whole life: reading the reasons, choosing one, sending the
 * report, failing, sending again and closing. Each test opens the dialog, answers its requests by
 * hand through the fixture's http, and then compares the status text, the items on screen and the
 * exact request sent. An answer comes only when a test gives it, so the loading and submitting
 * states can be checked while a request is still waiting.
 */
#include "chat/reports/SocialReportPopup.h"

#include "chat/widgets/SocialPresentation.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

// Start of the item paths that Find, Tap, Type and TextOf take.
const QString Dialog = u"SocialReportPopup/"_s;
const QString Loading = u"در حال دریافت علت‌ها…"_s;
const QString Optional = u"توضیحات اختیاری است."_s;
const QString NoReasons = u"در حال حاضر علتی برای گزارش موجود نیست."_s;
const QString Submitting = u"در حال ثبت گزارش…"_s;
const QString Thanks = u"گزارشت ثبت شد. ممنون که به سلامت بازی کمک می‌کنی."_s;
// The null entry puts a broken item through each successful read of this list, and the long last
// title has to wrap onto a second line.
const QString MessageReasons =
    uR"({"items":[{"code":"insult","title":"توهین یا فحاشی","scope":"message"},)"
    uR"({"code":"spam","title":"هرزنامه یا تبلیغ","scope":"message"},null,)"
    uR"({"code":"other","title":"دلیلی دیگر که در یک خط جا نمی‌شود و باید به خط دوم برود تا دیده شود","scope":"message"}]})"_s;

class SocialReportPopupTest : public ScreenTest {
protected:
    // The tests compare the last request and the number of requests exactly, so other traffic
    // would upset them.
    SocialReportPopupTest() { http.ignoresPictures = true; }

    // Replaces the dialog the fixture holds, so the helpers below speak of the newest one. A
    // version of std::nullopt means the target has none.
    SocialReportPopup* Open(const QString& kind, const QString& id, std::optional<int> version) {
        dialog = PopupManager::Show<SocialReportPopup>(api, kind, id, version);
        ProcessEvents();
        return dialog;
    }

    // Events run after the answer, so that the dialog has taken it in before the next check.
    void Answer(const QString& body, int status = 200) {
        http.Answer(body, status);
        ProcessEvents();
    }

    void Refuse(const QString& code, int status) {
        http.Refuse(code, status);
        ProcessEvents();
    }

    /// The report's body as it would go now, by the dialog's own id.
    QString ReportSent(const QString& kind, const QString& target, const QString& reason, const QString& description,
                       const QString& version) const {
        // The version stands without quotes, so "3" becomes a JSON number and "null" a JSON null.
        // Nothing is escaped here, so pass only text that JSON would leave as it is.
        return uR"(POST /api/v1/reports {"target_kind":"%1","target_id":"%2","reason_code":"%3","description":"%4",)"
               uR"("client_report_id":"%5","expected_version":%6})"_s.arg(kind, target, reason, description,
                                                                          dialog->RequestId(), version);
    }

    /// The codes of the chosen cards.
    QStringList Chosen() const {
        QStringList chosen;
        const QAbstractItemModel& rows = *dialog->ReasonRows();
        for (int row = 0; row < rows.rowCount(); ++row) {
            // Roles are looked up by name. A name the model lacks would give role 0, the display
            // role, rather than an error, so renaming a role changes this result quietly.
            const QModelIndex index = rows.index(row, 0);
            if (rows.data(index, rows.roleNames().key("selected")).toBool()) {
                chosen.append(rows.data(index, rows.roleNames().key("reasonCode")).toString());
            }
        }
        return chosen;
    }

    // The item must exist, as the result of Find is used unchecked; test for a missing item with
    // Find itself. A disabled parent also makes the item count as disabled.
    bool Enabled(const QString& path) const { return Find(Dialog + path)->isEnabled(); }

    // The comma expression stores the player id while the members are initialised, before api and
    // before a dialog can open.
    const bool signedIn = (DataManager::Set<PlayerId>(u"p1"_s), true);
    SocialApiClient api{ServiceLocator::Find<HttpManager>()};
    // Turns null by itself once the dialog is destroyed, so read what you need from it before
    // closing.
    QPointer<SocialReportPopup> dialog;
};

TEST_F(SocialReportPopupTest, AMessageIsReportedOnceAndAFailedReportGoesAgainAsItWasFirstSent) {
    Open(SocialReportPopup::MessageKind, u"m1"_s, 3);
    EXPECT_EQ(dialog->Title(), u"گزارش پیام"_s);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), Loading);
    EXPECT_EQ(http.Last(), u"GET /api/v1/reports/reasons?scope=message"_s);
    EXPECT_EQ(Find(Dialog + u"retry"_s), nullptr);
    // Nothing to write or send until the reasons are in.
    EXPECT_EQ(Find(Dialog + u"descriptionField"_s), nullptr);
    EXPECT_EQ(Find(Dialog + u"submit"_s), nullptr);
    ScreenshotTallToo(u"chat-report-loading"_s);

    Answer(MessageReasons);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), Optional);
    EXPECT_EQ(TextOf(Dialog + u"reason1/label"_s), u"هرزنامه یا تبلیغ"_s);
    EXPECT_FALSE(Enabled(u"submit"_s));
    // The second tap replaces the first choice: only one reason can be chosen.
    Tap(Dialog + u"reason2"_s);
    Tap(Dialog + u"reason1"_s);
    EXPECT_EQ(Chosen(), QStringList{u"spam"_s});
    EXPECT_NE(Find(Dialog + u"reason1/selectionMarker"_s), nullptr);
    // The field keeps the outer spaces; they are trimmed only in the report that is sent.
    Type(Dialog + u"descriptionField"_s, u"  a link to a shop  "_s);
    ASSERT_EQ(dialog->Description(), u"  a link to a shop  "_s);
    ScreenshotTallToo(u"chat-report-choosing"_s);

    const qsizetype before = http.requests.size();
    DoubleTap(Dialog + u"submit"_s);
    ASSERT_EQ(http.requests.size(), before + 1) << "A second press sends nothing while the first runs";
    // Kept whole, with its client_report_id, to compare with the second attempt: the repeated
    // report must carry the same id and content.
    const QString first = ReportSent(u"message"_s, u"m1"_s, u"spam"_s, u"a link to a shop"_s, u"3"_s);
    EXPECT_EQ(http.Last(), first);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), Submitting);
    EXPECT_FALSE(Enabled(u"submit"_s));
    EXPECT_FALSE(Enabled(u"description"_s));
    EXPECT_FALSE(Enabled(u"reason0"_s));
    ScreenshotTallToo(u"chat-report-submitting"_s);

    // The body holds no error code, so the text follows from the status alone.
    Answer(u"{}"_s, 503);
    EXPECT_TRUE(dialog->IsError());
    EXPECT_EQ(TextOf(Dialog + u"status"_s), SocialPresentation::ErrorText::Connection);
    EXPECT_TRUE(Enabled(u"submit"_s));
    // After a failed send only the submit button opens again. The retry button belongs to a failed
    // read of the reasons, so it stays away here.
    EXPECT_FALSE(Enabled(u"description"_s));
    EXPECT_FALSE(Enabled(u"reason0"_s));
    EXPECT_EQ(Find(Dialog + u"retry"_s), nullptr);
    ScreenshotTallToo(u"chat-report-failed"_s);

    // The choice and the description stay as they first went.
    dialog->OnReasonClicked(u"insult"_s);
    // The handlers are called directly because the disabled items take no taps; the dialog itself
    // must refuse the change.
    dialog->OnDescriptionEdited(u"something else"_s);
    EXPECT_EQ(Chosen(), QStringList{u"spam"_s});
    Tap(Dialog + u"submit"_s);
    EXPECT_EQ(http.Last(), first);
    Answer(u"{}"_s, 201);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), Thanks);
    EXPECT_EQ(dialog->Subtitle(), u"گزارش برای بررسی مدیر ارسال شد."_s);
    for (const QString& gone : {u"reasons"_s, u"description"_s, u"submit"_s, u"retry"_s}) {
        EXPECT_EQ(Find(Dialog + gone), nullptr) << gone.toStdString();
    }
    ScreenshotTallToo(u"chat-report-completed"_s);
    dialog->OnSubmitClicked();
    // The two requests are the failed report and its repeat; a submit after success adds none.
    EXPECT_EQ(http.requests.size(), before + 2);
}

TEST_F(SocialReportPopupTest, ACoachIsReportedWithoutAVersionAndADescriptionOfSpacesGoesEmpty) {
    Open(SocialReportPopup::UserKind, u"p2"_s, std::nullopt);
    EXPECT_EQ(dialog->Title(), u"گزارش مربی"_s);
    EXPECT_EQ(dialog->Subtitle(), u"علت گزارش را انتخاب کن؛ بررسی با مدیر بازی است."_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/reports/reasons?scope=user"_s);
    Answer(uR"({"items":[{"code":"cheating","title":"تقلب","scope":"user"}]})"_s);
    Tap(Dialog + u"reason0"_s);
    Type(Dialog + u"descriptionField"_s, u"   "_s);
    Tap(Dialog + u"submit"_s);
    // Three spaces trim to an empty description, which is still sent as a field, and the missing
    // version goes as null.
    EXPECT_EQ(http.Last(), ReportSent(u"user"_s, u"p2"_s, u"cheating"_s, QString(), u"null"_s));
    // The id is a lowercase UUID without the braces that QUuid writes by default.
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s)
                    .match(dialog->RequestId())
                    .hasMatch());

    // The code decides the words here, whatever the status beside it.
    Refuse(u"cannot_report_self"_s, 422);
    EXPECT_EQ(TextOf(Dialog + u"status"_s),
              u"نمی‌توانی پیام یا حساب خودت را گزارش کنی."_s);

    // A new dialog is a new report.
    const QString firstId = dialog->RequestId();
    Tap(Dialog + u"close"_s);
    // Both dialogs go by the same item name, so the first must be gone before the paths can mean
    // the second.
    AwaitGone(u"SocialReportPopup"_s);
    Open(SocialReportPopup::UserKind, u"p2"_s, std::nullopt);
    EXPECT_NE(dialog->RequestId(), firstId);
}

TEST_F(SocialReportPopupTest, AFailedReadOffersARetryAndNoReasonsLeaveNothingToSend) {
    Open(SocialReportPopup::MessageKind, u"m1"_s, 1);
    Answer(u"{}"_s, 500);
    EXPECT_TRUE(dialog->IsError());
    EXPECT_NE(Find(Dialog + u"retry"_s), nullptr);
    ScreenshotTallToo(u"chat-report-load-failed"_s);

    // The first press already starts the read and takes the button away, so a double tap leaves
    // just one request waiting.
    DoubleTap(Dialog + u"retry"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/reports/reasons?scope=message"_s);
    EXPECT_EQ(http.Unanswered(), 1);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), Loading);
    EXPECT_EQ(Find(Dialog + u"retry"_s), nullptr);
    Answer(uR"({"items":[]})"_s);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), NoReasons);
    // An empty list is a valid answer and not an error: there is no retry, and nothing to choose,
    // write or send.
    EXPECT_FALSE(dialog->IsError());
    EXPECT_EQ(Find(Dialog + u"reason0"_s), nullptr);
    EXPECT_EQ(Find(Dialog + u"descriptionField"_s), nullptr);
    EXPECT_EQ(Find(Dialog + u"submit"_s), nullptr);
    ScreenshotTallToo(u"chat-report-no-reasons"_s);
    const qsizetype sent = http.requests.size();
    // Called directly, as there is no button to tap; without a chosen reason nothing goes out.
    dialog->OnSubmitClicked();
    EXPECT_EQ(http.requests.size(), sent);

    // A list left out is none; an answer for a dialog that has gone touches nothing.
    dialog->Close();
    AwaitGone(u"SocialReportPopup"_s);
    Open(SocialReportPopup::MessageKind, u"m1"_s, 1);
    Answer(u"{}"_s);
    EXPECT_EQ(TextOf(Dialog + u"status"_s), NoReasons);
    dialog->Close();
    AwaitGone(u"SocialReportPopup"_s);
    Open(SocialReportPopup::MessageKind, u"m1"_s, 1);
    // This time the dialog closes while its read is still waiting, so the reasons arrive after it
    // has gone. The api client belongs to the fixture and is still alive then.
    dialog->Close();
    AwaitGone(u"SocialReportPopup"_s);
    Answer(MessageReasons);
    EXPECT_EQ(Find(u"SocialReportPopup"_s), nullptr);
}

} // namespace
