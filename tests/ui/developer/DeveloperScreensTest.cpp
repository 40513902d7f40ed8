/*
 * Drives two developer popups through the window as a user would. A press of T opens the signup
 * form, which shows a fault for a bad number and signals a good one; the button of the test popup
 * logs what was typed.
 */
#include "support/ScreenTest.h"
#include "ui/developer/OpenTestPopup.h"
#include "ui/developer/SignupPopup.h"
#include "ui/developer/TestPopup.h"

#include <QKeyEvent>

namespace {

using DeveloperScreensTest = ScreenTest;

TEST_F(DeveloperScreensTest, AKeyOpensTheFormWhichSubmitsAValidNumberOnce) {
    OpenTestPopup opener;
    opener.setParentItem(Window().contentItem());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_T, {});
    QCoreApplication::sendEvent(&Window(), &press);
    auto* popup = popups->GetPopup<SignupPopup>();
    ASSERT_TRUE(popup);
    QObject::connect(popup, &SignupPopup::mobileNumberSubmitted,
                     [this](const QString& number) { happened.append(number); });

    // One number for each rule: the first has 10 digits, the second has 11 but the wrong start,
    // and the third has 11 characters of which the last is a letter.
    for (const auto& [number, fault] : {std::pair(u"0912345678"_s, u"exactly 11"_s),
                                        {u"08123456789"_s, u"start with"_s},
                                        {u"0912345678x"_s, u"only digits"_s}}) {
        Await(u"input"_s).setProperty("text", number);
        EXPECT_TRUE(TextOf(u"error"_s).contains(fault) && !popup->CanSubmit()) << number.toStdString();
    }
    Screenshot(u"developer-signup"_s);

    // The last digit is a Persian one. The form accepts it and hands the number on as typed, once,
    // despite the double tap.
    Await(u"input"_s).setProperty("text", u"0912345678۹"_s);
    DoubleTap(u"submit"_s);
    EXPECT_EQ(happened, QStringList{u"0912345678۹"_s});
}

TEST_F(DeveloperScreensTest, TheTestPopupLogsItsInput) {
    PopupManager::Show<TestPopup>();
    Await(u"input"_s).setProperty("text", u"hello"_s);
    Tap(u"test"_s);
    Tap(u"close"_s);

    EXPECT_TRUE(log.Contains(u"Test button clicked with input: hello"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

} // namespace
