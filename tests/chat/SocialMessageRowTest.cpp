/*
 * Draws chat rows in a window through a small QML scene and checks what the player sees on them
 * and what a tap on each part reports. ShowRows puts the items into one shared model and builds
 * the scene around it on its first call; later calls in the same test change the model alone.
 * Texts are checked in two ways: TextOf compares what a label holds, while Seen compares what is
 * drawn, in its order on the screen. The last test also lays the two dialogs over the rows and
 * looks for labels that are cut off.
 */
#include "SampleMessages.h"
#include "chat/widgets/SocialConfirmPopup.h"
#include "chat/widgets/SocialMessageActionsPopup.h"
#include "chat/widgets/SocialMessageItem.h"
#include "chat/widgets/SocialPresentation.h"
#include "support/DrawnText.h"
#include "support/ScreenTest.h"
#include "ui/kit/lists/RowModel.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest/QSignalSpy>

namespace {

using namespace SocialPresentation;

// In these tables "#" stands for a Persian word, so that an editor doesn't reorder them.
constexpr QChar Word = u'\u062F';

class SocialMessageRowTest : public ScreenTest {
protected:
    /// A room's conversation on the chat's night ground; it tells which part of which row was tapped.
    QQuickItem& ShowRows(const QList<SocialMessageItem>& items) {
        // The model is filled before the scene exists on the first call; on later calls this line
        // alone changes what the same view shows, so one test can walk through many cases.
        rows.Set(items);
        if (!list) {
            QQmlComponent component(&engine);
            component.setData(R"(import QtQuick; import Kickvale.Ui; import Kickvale.Chat
                Rectangle {
                    id: root
                    property alias model: view.model
                    signal tapped(string what)
                    anchors.fill: parent
                    color: Theme.night
                    VerticalList {
                        id: view
                        objectName: "rows"
                        anchors.fill: parent
                        anchors.margins: Theme.margin
                        delegate: SocialMessageRow {
                            onMessageClicked: key => root.tapped("message " + key)
                            onAuthorClicked: id => root.tapped("author " + id)
                            onQuoteClicked: id => root.tapped("quote " + id)
                        }
                    }
                })",
                              {});
            // A component that isn't ready would create nothing and leave a null item to be
            // dereferenced below; throwing brings the QML error text into the test's output
            // instead.
            if (!component.isReady()) {
                throw std::runtime_error(component.errorString().toStdString());
            }
            // The parent is passed as an initial property so that "anchors.fill: parent" has
            // something to fill from the start. The root keeps a plain pointer to the model, which
            // has to outlive it.
            list.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
                {{u"parent"_s, QVariant::fromValue(Window().contentItem())},
                 {u"model"_s, QVariant::fromValue<QAbstractItemModel*>(&rows)}})));
        }
        Await(u"the rows at the window's width"_s, [this] { return list->width() == Window().width(); });
        // The picture is thrown away: grabbing it makes the window lay out and render a frame, so
        // the callers read finished positions and texts.
        Window().grabWindow();
        return *list;
    }

    /// What a player sees of the label at that path, from left to right, with ASCII digits.
    QString Seen(const QString& path, const QString& alphabet) {
        const QQuickItem& label = Await(path);
        // The digits become ASCII and the Persian word becomes "#" again, so that the result can
        // be compared with the tables as they are written.
        return WithAsciiDigits(DrawnText(label, alphabet)).replace(Word, u'#');
    }

    // Members are destroyed in reverse order, so this has to stay above the list: the item goes
    // first, and the model that it points to after it.
    RowModel<SocialMessageItem> rows;
    std::unique_ptr<QQuickItem> list;
};

// The seen column runs from the left edge to the right and has no spaces. In "# 13-10 #" the first
// word is drawn at the far right, 13 to its left, then the dash, 10 and the second word, which
// reads "#10-13#" from the left. A time such as 18:30 or a number such as 1,250 stays in one
// piece, and so does the score after a Latin name.
TEST_F(SocialMessageRowTest, ACoachsWordsArePlainTextAndAScoreReadsFromRightToLeft) {
    const struct {
        QString body;
        QString seen;
    } cases[] = {
        // A score's first number stands on the right, where a Persian reader starts; its digits still read as typed.
        {u"# 2-1"_s, u"1-2#"_s},
        {u"# 13-10 #"_s, u"#10-13#"_s},
        {u"#! # 2-1 # #، # 4-3-3"_s, u"3-3-4#،##1-2#!#"_s},
        {u"2-1 #"_s, u"#1-2"_s},
        {u"# 18:30"_s, u"18:30#"_s},
        {u"# 1,250 #"_s, u"#1,250#"_s},
        {u"# -5"_s, u"-5#"_s},
        {u"Ali 2-1"_s, u"Ali2-1"_s},
        {u"<b>x</b> &amp; #"_s, u"<b>x</b>&amp;#"_s},
        // A mark of the coach's own can't carry the rest of the row away with it.
        {u"\u2069# 2-1\u2066"_s, u"1-2#"_s},
    };
    // Each case is taken by value, because the body is edited in place and the table is const.
    for (auto [body, seen] : cases) {
        body.replace(u'#', Word);
        ShowRows({SocialMessageItem::Message(SampleText(u"m1"_s, u"Nima"_s, body), false, {})});
        // The Persian digits are added to the body's own characters because the label may draw
        // digits that the body doesn't hold in that form.
        EXPECT_EQ(Seen(u"message/body"_s, body + u"۰۱۲۳۴۵۶۷۸۹"_s), seen) << body.toStdString();
        EXPECT_EQ(Find(u"message/body"_s)->property("textFormat").toInt(), Qt::PlainText);
    }
    // Our own stamp keeps the label's order: minutes first, read as 13:35 at +03:30.
    EXPECT_EQ(Seen(u"message/metadata"_s, u"0123456789:۰۱۲۳۴۵۶۷۸۹"_s), u"13:35"_s);
}

TEST_F(SocialMessageRowTest, EachRowSaysWhatBecameOfItsMessage) {
    MessageDto edited = SampleText(u"m1"_s, u"Arash"_s, u"سلام"_s);
    edited.editedAt = u"2024-01-01T10:06:00Z"_s;
    MessageDto pending = SampleText({}, u"Arash"_s, u"فردا ساعت 18:30"_s);
    // A message with an empty id and the sequence number 0 stands for one that is still waiting to
    // be sent; its row offers a retry in place of a time.
    pending.messageSeq = 0;
    MessageDto pendingSticker = pending;
    pendingSticker.kind = u"sticker"_s;
    MessageDto deleted = SampleText(u"m3"_s, u"Nima"_s, u"hidden"_s);
    deleted.deleted = true;
    // The removed message is marked as edited too, so its row has to show both the edit mark and
    // the removal text, and never the body "hidden".
    deleted.editedAt = edited.editedAt;
    MessageDto moderated = SampleText(u"m4"_s, u"Nima"_s, u"hidden"_s);
    moderated.moderated = true;
    MessageDto system = SampleText(u"m5"_s, {}, u"فصل تمام شد"_s);
    system.kind = u"system"_s;

    const struct {
        SocialMessageItem item;
        QString metadata;
        QString body;
        bool isPressable;
    } cases[] = {
        {SocialMessageItem::Message(edited, true, {}), u"ویرایش‌شده · 35:13"_s, u"سلام"_s, true},
        {SocialMessageItem::Message(pending, true, {}), u"در صف ارسال · لمس برای تلاش دوباره"_s, {}, true},
        {SocialMessageItem::Message(pending, true, {}, true), u"در صف ارسال · لمس برای تلاش دوباره"_s, {}, true},
        {SocialMessageItem::Message(pendingSticker, true, {}), u"در صف ارسال · لمس برای تلاش دوباره"_s, {}, true},
        {SocialMessageItem::Message(deleted, false, {}), u"ویرایش‌شده · 35:13"_s, RemovedText, false},
        {SocialMessageItem::Message(moderated, false, {}), u"35:13"_s, RemovedText, false},
    };
    for (const auto& [item, metadata, body, isPressable] : cases) {
        ShowRows({item});
        EXPECT_EQ(TextOf(u"message/metadata"_s), metadata);
        // An empty body in the table means that the body isn't compared, as for the three waiting
        // rows, where only the metadata and the button matter.
        if (!body.isEmpty()) {
            EXPECT_EQ(TextOf(u"message/body"_s), body);
        }
        EXPECT_EQ(Find(u"message/bodyButton"_s)->isEnabled(), isPressable) << metadata.toStdString();
    }

    // System messages and dates share one kind of line. The same view held a message row in the
    // case before, so the null results below also show that nothing of it is left.
    ShowRows({SocialMessageItem::Message(system, false, {}), SocialMessageItem::DateRow(u"d:m1"_s, u"شنبه"_s)});
    EXPECT_EQ(TextOf(u"systemLine#0"_s), u"فصل تمام شد"_s);
    Await(u"systemLine#1"_s);
    EXPECT_EQ(TextOf(u"systemLine#1"_s), u"شنبه"_s);
    EXPECT_EQ(Find(u"message"_s), nullptr);
    EXPECT_EQ(Find(u"avatar"_s), nullptr);
}

TEST_F(SocialMessageRowTest, TapsTellTheMessageTheAuthorAndTheQuotedMessage) {
    MessageDto reply = SampleText(u"m2"_s, u"Nima"_s, u"قبول"_s);
    reply.replyToId = u"m1"_s;
    SocialMessageItem quoting = SocialMessageItem::Message(reply, false, {});
    // The quote is one string: the part before the line break goes to quoteAuthor and the part
    // after it to quoteText.
    quoting.SetQuote(u"Arash\nفردا 2-1 می‌بریم"_s);
    MessageDto removed = SampleText(u"m3"_s, u"Reza"_s, u"x"_s);
    removed.deleted = true;
    // The signal is declared in QML and has no C++ member to point to, hence the spy by signature.
    // It has to be attached before the first tap.
    QSignalSpy tapped(&ShowRows({quoting, SocialMessageItem::Message(removed, false, {})}), SIGNAL(tapped(QString)));

    EXPECT_EQ(TextOf(u"message#0/quoteAuthor"_s), u"Arash"_s);
    EXPECT_EQ(TextOf(u"message#0/quoteText"_s), u"فردا \u20662-\u20661 می‌بریم"_s);
    Tap(u"message#0/quote"_s);
    Tap(u"message#0/authorName"_s);
    Tap(u"message#0/body"_s);
    // Low in the text, clear of the author's name, whose touch area reaches over the first line.
    const QQuickItem* removedBody = Find(u"message#1/body"_s);
    TapAt(removedBody->mapToScene({5, removedBody->height() - 2}));
    // A removed message still names its author.
    Tap(u"message#1/authorButton"_s);
    // Five taps make four signals, since the one on the removed body says nothing. The assertion
    // stops the test here on a wrong count, before at(3) reaches past the end.
    ASSERT_EQ(tapped.size(), 4);
    EXPECT_EQ(tapped.at(0).at(0), u"quote m1"_s);
    EXPECT_EQ(tapped.at(1).at(0), u"author p-Nima"_s);
    EXPECT_EQ(tapped.at(2).at(0), u"message m2"_s);
    EXPECT_EQ(tapped.at(3).at(0), u"author p-Reza"_s);
}

// However long the quoted author's name, it takes one line and leaves the snippet the other; the default caption
// has both lines to itself.
TEST_F(SocialMessageRowTest, AQuotedAuthorKeepsToOneLineAndTheSnippetToTheOther) {
    MessageDto reply = SampleText(u"m2"_s, u"Nima"_s, u"قبول"_s);
    reply.replyToId = u"m1"_s;
    SocialMessageItem quoting = SocialMessageItem::Message(reply, false, {});
    quoting.SetQuote(u"مربی باشگاه فرهنگی ورزشی استقلال جوانان شهرستان دماوند و حومه\nفردا بازی داریم"_s);
    SocialMessageItem unknown = SocialMessageItem::Message(reply, false, {});
    // An empty quote on a message that still replies to something brings up the default caption,
    // without an author label.
    unknown.SetQuote({});
    ShowRows({quoting, unknown});

    const QQuickItem* author = Find(u"message#0/quoteAuthor"_s);
    const QQuickItem* snippet = Find(u"message#0/quoteText"_s);
    EXPECT_TRUE(author->property("truncated").toBool());
    EXPECT_EQ(author->property("lineCount").toInt(), 1);
    EXPECT_EQ(TextOf(u"message#0/quoteText"_s), u"فردا بازی داریم"_s);
    EXPECT_FALSE(snippet->property("truncated").toBool());
    // A rectangle of one by one is mapped just to learn where the block's top lies in the scene;
    // its height is added below. The half point allows for rounding.
    const QRectF block = Find(u"message#0/quoteBlock"_s)->mapRectToScene(QRectF(0, 0, 1, 1));
    const QRectF text = snippet->mapRectToScene(QRectF(0, 0, snippet->width(), snippet->height()));
    EXPECT_GE(text.top(), author->mapRectToScene(QRectF(0, 0, 1, author->height())).bottom() - 0.5);
    EXPECT_LE(text.bottom(), block.top() + Find(u"message#0/quoteBlock"_s)->height() + 0.5);

    Await(u"message#1/quoteText"_s);
    EXPECT_EQ(Find(u"message#1/quoteAuthor"_s), nullptr);
    EXPECT_EQ(TextOf(u"message#1/quoteText"_s), u"نمایش پیام پاسخ داده‌شده"_s);
    Screenshot(u"chat-quote-long-author"_s);
}

// Every mark that a row carries, and the two dialogs over them, on the shortest and the tallest canvas: no text is
// cut off.
TEST_F(SocialMessageRowTest, RowsAndDialogsFitTheShortestAndTheTallestCanvas) {
    MessageDto system = SampleText(u"s1"_s, {}, u"مربی سامان به گفت‌وگوی لیگ پیوست"_s);
    system.kind = u"system"_s;
    MessageDto edited = SampleText(u"m2"_s, u"آرش"_s, u"آره، فردا ساعت 18:30 بازی داریم"_s);
    edited.editedAt = u"2024-01-01T10:09:00Z"_s;
    MessageDto reply = SampleText(u"m3"_s, u"نیما"_s, u"<b>عالیه</b> & see you at 18:30"_s);
    reply.replyToId = u"m2"_s;
    MessageDto deleted = SampleText(u"m4"_s, u"رضا"_s, u"x"_s);
    deleted.deleted = true;
    MessageDto moderated = SampleText(u"m5"_s, u"رضا"_s, u"x"_s);
    moderated.moderated = true;
    MessageDto sticker = SampleText(u"m6"_s, u"نیما"_s, {});
    sticker.kind = u"sticker"_s;
    MessageDto pending = SampleText({}, u"آرش"_s, u"ترکیب 4-4-2 بهتره؟"_s);
    pending.messageSeq = 0;
    MessageDto failed = SampleText({}, u"آرش"_s, u"پیام من ارسال نشد"_s);
    // This message is built like the pending one; what sets its row apart is the fourth argument,
    // true, given to SocialMessageItem::Message below.
    failed.messageSeq = 0;

    SocialMessageItem quoting = SocialMessageItem::Message(reply, false, {});
    quoting.SetQuote(u"آرش\n"_s + Snippet(edited, 90));
    const QList<SocialMessageItem> items{
        SocialMessageItem::DateRow(u"d:s1"_s, MessageDateLabel(QDate(2024, 1, 1), QDate(2024, 3, 20))),
        SocialMessageItem::Message(system, false, {}),
        SocialMessageItem::Message(SampleText(u"m1"_s, u"نیما"_s, u"سلام! بازی دیروز 2-1 تموم شد، با ترکیب 4-3-3"_s),
                                   false, {}),
        SocialMessageItem::Message(edited, true, {}),
        quoting,
        SocialMessageItem::DateRow(u"d:m4"_s, MessageDateLabel(QDate(2024, 3, 20), QDate(2024, 3, 20))),
        SocialMessageItem::Message(deleted, false, {}),
        SocialMessageItem::Message(moderated, false, {}),
        SocialMessageItem::Message(sticker, false, {}),
        SocialMessageItem::Message(pending, true, {}),
        SocialMessageItem::Message(failed, true, {}, true),
    };
    // The labels are looked up by name in the whole scene, so the dialogs are covered as well as
    // the rows. Names that aren't there add nothing to check, which is why each dialog is awaited
    // before this is called.
    const auto expectWhole = [this](const QString& what) {
        for (QQuickItem* label : FindAll(u"body"_s) + FindAll(u"metadata"_s) + FindAll(u"systemLine"_s) +
                                     FindAll(u"authorName"_s) + FindAll(u"preview"_s) + FindAll(u"status"_s)) {
            EXPECT_FALSE(label->property("truncated").toBool())
                << what.toStdString() << " " << label->property("text").toString().toStdString();
        }
    };
    for (const int height : {680, 860}) {
        Window().resize(384, height);
        ShowRows(items);
        // The view needs delegates only around what it shows, so the labels are checked once at
        // each end of the list.
        QMetaObject::invokeMethod(Find(u"rows"_s), "positionViewAtBeginning");
        expectWhole(u"rows"_s);
        Screenshot(u"chat-rows-%1"_s.arg(height));
        QMetaObject::invokeMethod(Find(u"rows"_s), "positionViewAtEnd");
        expectWhole(u"rows at the end"_s);
        Screenshot(u"chat-rows-end-%1"_s.arg(height));

        auto* confirm = PopupManager::Show<SocialConfirmPopup>(
            u"حذف پیام"_s,
            u"این پیام برای همه حذف می‌شود و دیگر دیده نمی‌شود."_s, u"حذف"_s,
            Action<>());
        // The error status and the retry are set to bring the dialog to its fullest state, the one
        // most likely to run out of room.
        confirm->SetStatus(ErrorText::Connection, true);
        confirm->SetRetry(Note(u"retry"_s));
        Await(u"SocialConfirmPopup/retry"_s);
        expectWhole(u"confirm"_s);
        Screenshot(u"chat-confirm-%1"_s.arg(height));
        confirm->Close();
        // The next dialog opens only once this one is gone, or its labels would be counted among
        // the other's.
        AwaitGone(u"SocialConfirmPopup"_s);

        PopupManager::Show<SocialMessageActionsPopup>(edited, false, true, Note(u"reply"_s), Action<>(), Action<>(),
                                                      Note(u"report"_s));
        Await(u"SocialMessageActionsPopup/report"_s);
        expectWhole(u"actions"_s);
        Screenshot(u"chat-actions-%1"_s.arg(height));
        popups->CloseAllPopups();
        AwaitGone(u"SocialMessageActionsPopup"_s);
    }
}

} // namespace
