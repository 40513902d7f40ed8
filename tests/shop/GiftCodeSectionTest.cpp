/*
 * Drives a gift-code section in a real window by taps and key presses, then checks what it sends,
 * what it shows and what it lets the player do next. The fixture registers a ShopService before it
 * builds the section, and a test plays the server by answering or refusing the recorded request.
 * That puts the waiting state between the tap on redeem and the call to http, so expectations
 * about a busy section must stand between the two.
 */
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "shop/service/ShopService.h"
#include "support/ScreenTest.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest/QTest>

namespace {

const QString RedeemPath = u"/api/v1/football-domain/gift-codes/redeem"_s;

class GiftCodeSectionTest : public ScreenTest {
protected:
    /// A section as a page drops it in.
    std::unique_ptr<QQuickItem> Create() {
        // The component may go when the function returns; the created item belongs to the caller.
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import Kickvale.Shop\nGiftCodeSectionTemplate { y: 200; width: 360 }", {});
        // The parent is passed as an initial property so that the item is already in the window
        // when its bindings first run. It is the visual parent alone, so the unique_ptr remains
        // the owner and resetting it removes the section.
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(Window().contentItem())}})));
        // The cast gives null both for QML that fails to load and for a root that is no item. A
        // fatal gtest assertion needs a void function, so this one throws instead.
        if (!item) {
            throw std::runtime_error(component.errorString().toStdString());
        }
        return item;
    }

    /// Replaces what the field holds, as a player does.
    void Type(const QString& text, const QString& field = u"code"_s) {
        // The tap gives the field focus; the key events go to the window and reach whichever item
        // holds it.
        Tap(field);
        QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&Window(), Qt::Key_Backspace);
        for (const QChar character : text) {
            // The character travels as the event's text with no key code, so Persian letters and
            // punctuation are typed the same way as Latin ones.
            QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, character, Qt::NoModifier);
        }
    }

    QString Typed() const { return Find(u"code"_s)->property("text").toString(); }
    bool CanRedeem() const { return Find(u"redeem"_s)->isEnabled(); }
    bool CanType() const { return Find(u"code"_s)->isEnabled(); }

    // Members are initialised in the order they are declared, so this must stay above section for
    // the service to be registered when the QML is built.
    ShopService& service = Register<ShopService>();
    std::unique_ptr<QQuickItem> section = Create();
};

TEST_F(GiftCodeSectionTest, AValidCodeIsSentTrimmedInCapitalsAndTheSectionWaitsForItsAnswer) {
    EXPECT_FALSE(CanRedeem());
    Screenshot(u"gift-code-empty"_s);
    // Blanks alone count as an empty field, so the button stays off.
    Type(u"   "_s);
    EXPECT_FALSE(CanRedeem());

    // The blanks at both ends and the small letters are there to be changed: the request must
    // carry KICK-2026_A.
    Type(u" kick-2026_a "_s);
    ASSERT_TRUE(CanRedeem());
    Screenshot(u"gift-code-typed"_s);
    Tap(u"redeem"_s);
    EXPECT_EQ(http.Last(), uR"(POST %1 {"code":"KICK-2026_A"})"_s.arg(RedeemPath));
    EXPECT_FALSE(CanRedeem());
    EXPECT_FALSE(CanType());
    EXPECT_FALSE(Find(u"code"_s)->hasActiveFocus());
    EXPECT_EQ(TextOf(u"redeem"_s), u"در حال بررسی…"_s);
    Screenshot(u"gift-code-busy"_s);

    // Return is the other way to submit, and it must not send the code again while the first
    // request is open.
    QTest::keyClick(&Window(), Qt::Key_Return);
    EXPECT_EQ(http.requests.size(), 1);

    http.Answer(uR"({"code":"KICK-2026_A","reward_package":{"items":[{"currency_code":"COIN","amount":500}]},)"
                R"("wallet":{"entries":[{"currency_code":"COIN","balance":1500}]}})"_s);
    // Success empties the field, which is why the button is off again although typing is allowed.
    EXPECT_EQ(Typed(), QString());
    EXPECT_TRUE(CanType());
    EXPECT_FALSE(CanRedeem());
    EXPECT_EQ(TextOf(u"redeem"_s), u"دریافت هدیه"_s);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"کد هدیه ثبت شد!"_s);
    EXPECT_TRUE(TextOf(u"PurchaseResultPopup/rewardSummary"_s).contains(u"موجودی جدید"_s));
}

TEST_F(GiftCodeSectionTest, ACodeThatBreaksTheRuleIsRefusedBeforeAnyRequest) {
    // These fail by a punctuation mark, by letters outside the English alphabet and by a blank
    // inside the code. A blank is forgiven at the ends only.
    for (const QString& code : {u"GIFT!"_s, u"کد هدیه"_s, u"AB CD"_s}) {
        Type(code);
        Tap(u"redeem"_s);
        EXPECT_EQ(TextOf(u"AlertPopup/message"_s),
                  u"کد هدیه نامعتبر است؛ از حروف انگلیسی، عدد، خط تیره یا زیرخط استفاده کنید"_s);
        Tap(u"AlertPopup/okay"_s);
        // The next round taps the field again, so the popup has to be gone first.
        AwaitGone(u"AlertPopup"_s);
        // The refused text stays as it was typed, so the player can correct it.
        EXPECT_EQ(Typed(), code);
    }
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(GiftCodeSectionTest, ARefusedCodeStaysForAnotherTryUnderTheServicesMessage) {
    Type(u"USED1"_s);
    Tap(u"redeem"_s);
    http.Refuse(u"gift_code_already_redeemed"_s, 409);
    EXPECT_EQ(TextOf(u"AlertPopup/message"_s),
              u"این کد هدیه را قبلاً دریافت کرده‌اید"_s);
    Screenshot(u"gift-code-refused"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_EQ(Typed(), u"USED1"_s);
    EXPECT_TRUE(CanType());
    ASSERT_TRUE(CanRedeem());

    // The same code may be sent again, as a refusal leaves no lock behind.
    Tap(u"redeem"_s);
    EXPECT_EQ(http.requests.size(), 2);
}

TEST_F(GiftCodeSectionTest, ASecondSectionStartsNothingWhileTheFirstRedeems) {
    std::unique_ptr<QQuickItem> other = Create();
    // Moves the second section clear of the first, which sits at y 200, so that taps land on the
    // intended one.
    other->setY(420);
    Type(u"FIRST"_s);
    Tap(u"redeem"_s);
    // The suffix #1 picks the second item of that name; the plain name finds the first.
    Type(u"SECOND"_s, u"code#1"_s);
    Tap(u"redeem#1"_s);
    EXPECT_EQ(http.requests.size(), 1);
}

TEST_F(GiftCodeSectionTest, AnAnswerThatComesOnceTheSectionHasGoneShowsNothing) {
    const HttpReply answers[] = {
        {.status = 410, .body = R"({"code":"gift_code_expired"})", .error = u"failed"_s},
        {.status = 200,
         .body = R"({"code":"GIFT","reward_package":{"items":[{"currency_code":"COIN","amount":500}]},)"
                 R"("wallet":{"entries":[{"currency_code":"COIN","balance":1500}]}})"},
    };
    for (const HttpReply& answer : answers) {
        // After the first round section is null, so every round builds its own.
        section = Create();
        Type(u"GIFT"_s);
        Tap(u"redeem"_s);
        // Destroys the section while its request is still open, so the answer below finds no one
        // to show it to.
        section.reset();
        http.Answer(answer);
        EXPECT_FALSE(popups->HasOpenPopups()) << answer.body.constData();
        // The service must end the redemption itself; a flag left set would block the sections
        // opened later.
        EXPECT_FALSE(service.IsRedeemingGiftCode());
    }
    // The redeemed code's wallet is applied all the same.
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(1500));
}

} // namespace
