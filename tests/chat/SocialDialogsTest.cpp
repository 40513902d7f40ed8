/*
 * Opens the confirmation dialog and the message action sheet on their own, without a chat window
 * or a server, and checks what they show and which callbacks they run. The callbacks add a word to
 * the list `happened`, so its content tells how often and in what order they ran. Where a callback
 * has to wait for its dialog to close, the test waits for the dialog to be gone before it reads
 * that list.
 */
#include "SampleMessages.h"
#include "chat/widgets/SocialConfirmPopup.h"
#include "chat/widgets/SocialMessageActionsPopup.h"
#include "chat/widgets/SocialPresentation.h"
#include "support/ScreenTest.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace {

using namespace SocialPresentation;
using testing::ElementsAre;

// The status line is red for a failure and blue for work in progress, as the second argument of
// SetStatus says.
const QColor Red(u"#e03b3b"_s);
const QColor Blue(u"#2b7fd0"_s);

using SocialDialogsTest = ScreenTest;

TEST_F(SocialDialogsTest, TheStatusLineReportsAndItsRetryOutlastsItAndRunsOnce) {
    auto* dialog = PopupManager::Show<SocialConfirmPopup>(
        u"حذف پیام"_s, u"پیام برای همه حذف می‌شود."_s, u"حذف"_s, Action<>());
    Await(u"SocialConfirmPopup/confirm"_s);
    EXPECT_EQ(Find(u"SocialConfirmPopup/status"_s), nullptr);

    dialog->SetStatus(u"در حال حذف…"_s, false);
    EXPECT_EQ(Await(u"SocialConfirmPopup/status"_s).property("color").value<QColor>(), Blue);
    EXPECT_EQ(Find(u"SocialConfirmPopup/retry"_s), nullptr);

    dialog->SetStatus(ErrorText::Connection, true);
    dialog->SetRetry(Note(u"retried"_s));
    EXPECT_EQ(TextOf(u"SocialConfirmPopup/status"_s), ErrorText::Connection);
    EXPECT_EQ(Find(u"SocialConfirmPopup/status"_s)->property("color").value<QColor>(), Red);
    Screenshot(u"chat-status-failed"_s);
    // Clearing the status leaves the retry in place; it goes when it is used or when an empty one
    // is set.
    dialog->SetStatus({}, false);
    EXPECT_EQ(Find(u"SocialConfirmPopup/status"_s), nullptr);
    // The first tap uses the retry up, so the second has nothing to run.
    DoubleTap(u"SocialConfirmPopup/retry"_s);
    EXPECT_THAT(happened, ElementsAre(u"retried"_s));
    EXPECT_EQ(Find(u"SocialConfirmPopup/retry"_s), nullptr);

    dialog->SetRetry(Note(u"again"_s));
    // An empty action takes the offer away without running it.
    dialog->SetRetry({});
    EXPECT_EQ(Find(u"SocialConfirmPopup/retry"_s), nullptr);
}

TEST_F(SocialDialogsTest, AConfirmationRunsOnceAfterTheDialogHasGoneAndNotAtAllWhenCancelled) {
    const auto ask = [this] {
        PopupManager::Show<SocialConfirmPopup>(
            u"حذف پیام"_s, u"پیام برای همه حذف می‌شود."_s, u"حذف"_s,
            [this] { happened.append(popups->HasOpenPopups() ? u"early"_s : u"confirmed"_s); });
    };
    ask();
    EXPECT_EQ(TextOf(u"SocialConfirmPopup/confirm"_s), u"حذف"_s);
    DoubleTap(u"SocialConfirmPopup/confirm"_s);
    AwaitGone(u"SocialConfirmPopup"_s);
    ask();
    Tap(u"SocialConfirmPopup/cancel"_s);
    AwaitGone(u"SocialConfirmPopup"_s);
    ask();
    Tap(u"SocialConfirmPopup/close"_s);
    AwaitGone(u"SocialConfirmPopup"_s);
    // Three dialogs leave one entry: the double tap counts once, and neither cancel nor close runs
    // the callback.
    EXPECT_THAT(happened, ElementsAre(u"confirmed"_s));
}

TEST_F(SocialDialogsTest, TheActionSheetOffersWhatTheRoomAndTheMessageAllow) {
    MessageDto text = SampleText(u"m1"_s, u"Arash"_s, u"سلام"_s);
    MessageDto sticker = text;
    sticker.kind = u"sticker"_s;
    MessageDto deleted = text;
    deleted.deleted = true;
    MessageDto moderated = text;
    moderated.moderated = true;
    // Replying needs a writable room. Editing and deleting need that too and a message of one's
    // own, and a sticker can't be edited. Reporting is for the messages of others and works in a
    // read-only room as well. A deleted or moderated message offers nothing, whoever wrote it.
    const struct {
        MessageDto message;
        bool mine;
        bool writable;
        QStringList offered;
    } cases[] = {
        {text, true, true, {u"reply"_s, u"edit"_s, u"delete"_s}},
        {sticker, true, true, {u"reply"_s, u"delete"_s}},
        {text, false, true, {u"reply"_s, u"report"_s}},
        {text, false, false, {u"report"_s}},
        {text, true, false, {}},
        {deleted, false, true, {}},
        {moderated, true, true, {}},
    };
    for (const auto& [message, mine, writable, offered] : cases) {
        // All four callbacks are given in each case, so an action that is missing was withheld
        // because of the message or the room.
        auto* sheet = PopupManager::Show<SocialMessageActionsPopup>(
            message, mine, writable, Note(u"reply"_s), Note(u"edit"_s), Note(u"delete"_s), Note(u"report"_s));
        Await(u"SocialMessageActionsPopup/preview"_s);
        QStringList shown;
        // The actions are looked up in the order in which the cases list them, since the two lists
        // are compared with their order.
        for (const QString& action : {u"reply"_s, u"edit"_s, u"delete"_s, u"report"_s}) {
            if (Find(u"SocialMessageActionsPopup/"_s + action)) {
                shown.append(action);
            }
        }
        EXPECT_EQ(shown, offered) << mine << writable << message.kind.toStdString();
        sheet->Close();
        AwaitGone(u"SocialMessageActionsPopup"_s);
    }

    // An action without a callback isn't offered; one choice is all that a sheet takes.
    auto* sheet = PopupManager::Show<SocialMessageActionsPopup>(text, true, true, Note(u"reply"_s), Action<>(),
                                                                Note(u"delete"_s), Action<>());
    EXPECT_EQ(Find(u"SocialMessageActionsPopup/edit"_s), nullptr);
    Reach(u"SocialMessageActionsPopup/delete"_s);
    // The handlers are called directly, because the second choice has to come while the sheet is
    // still closing.
    sheet->OnDeleteClicked();
    sheet->OnReplyClicked();
    AwaitGone(u"SocialMessageActionsPopup"_s);
    EXPECT_THAT(happened, ElementsAre(u"delete"_s));
}

TEST_F(SocialDialogsTest, AReferenceShowsTheWholeQuotedMessageAndNoActions) {
    // Twenty repeats make the text long enough to show that the preview isn't shortened.
    const QString long_ = u"بازی خوبی بود "_s.repeated(20);
    auto* sheet = PopupManager::Show<SocialMessageActionsPopup>(
        SampleText(u"m1"_s, {}, long_), false, true, Note(u"reply"_s), Action<>(), Action<>(), Note(u"report"_s));
    // The sheet was opened with callbacks for reply and report in a writable room, and turning it
    // into a reference must take both away.
    sheet->ShowReference(SampleText(u"m1"_s, {}, long_));
    EXPECT_EQ(sheet->Title(), u"پیام مرجع"_s);
    // The message has no author name, so the subtitle falls back to the general one.
    EXPECT_EQ(sheet->Subtitle(), AsWritten(UnnamedAuthor));
    EXPECT_EQ(TextOf(u"SocialMessageActionsPopup/preview"_s), long_);
    for (const QString& action : {u"reply"_s, u"edit"_s, u"delete"_s, u"report"_s}) {
        EXPECT_EQ(Find(u"SocialMessageActionsPopup/"_s + action), nullptr) << action.toStdString();
    }
}

TEST_F(SocialDialogsTest, TheBackKeyFirstEndsTheEditingOfAFieldThenClosesTheDialog) {
    PopupManager::Show<SocialConfirmPopup>(u"حذف پیام"_s, QString(), u"حذف"_s, Action<>());
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { focus: true; width: 100; height: 20 }", {});
    // The parent is set at creation, because an item takes the active focus only as part of a
    // window. The pointer owns the field and removes it when the test ends.
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(Window().contentItem())}})));
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());

    // This press is used up by the field: it loses the focus, and the dialog stays until the next
    // press.
    popups->OnBackKey();
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_TRUE(popups->IsPopupActive<SocialConfirmPopup>());
    popups->OnBackKey();
    AwaitGone(u"SocialConfirmPopup"_s);
}

} // namespace
