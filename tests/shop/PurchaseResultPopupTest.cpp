/*
 * Opens the result popup through PopupManager and checks its look, its confirm action and its form
 * for gift codes. Each popup is closed and awaited until it is gone, because the next round finds
 * its parts by the same names and would otherwise meet the old ones.
 */
#include "shop/result/PurchaseResultPopup.h"

#include "support/ScreenTest.h"

#include <QQuickItem>

using testing::IsEmpty;

namespace {

class PurchaseResultPopupTest : public ScreenTest {};

TEST_F(PurchaseResultPopupTest, TheLookFollowsTheResultAndAnEmptyDetailHasNoLine) {
    struct Case {
        bool success;
        QString detail;
        QString message;
        const char* icon;
        const char* screenshot;
    };
    const Case cases[] = {
        {true, u"بسته ۵۰۰ سکه"_s, u"خرید قبلی شما با موفقیت اعمال شد!"_s, "successIcon", "purchase-result-success"},
        {false, u""_s,
         u"تایید خرید شما ناموفق بود. دفعه بعد دوباره تلاش می‌شود."_s,
         "failIcon", "purchase-result-failure"},
    };
    for (const Case& result : cases) {
        PopupManager::Show<PurchaseResultPopup>(result.success, result.detail, result.message, u"باشه"_s);
        Await(u"PurchaseResultPopup/"_s + QString::fromLatin1(result.icon));
        // An empty detail takes the element away altogether instead of leaving a blank line.
        EXPECT_EQ(Find(u"PurchaseResultPopup/detail"_s) != nullptr, !result.detail.isEmpty());
        EXPECT_TRUE(TextOf(u"PurchaseResultPopup"_s).contains(result.message));
        EXPECT_EQ(TextOf(u"PurchaseResultPopup/okay"_s), u"باشه"_s);
        Screenshot(QString::fromLatin1(result.screenshot));
        Tap(u"PurchaseResultPopup/okay"_s);
        AwaitGone(u"PurchaseResultPopup"_s);
    }
}

TEST_F(PurchaseResultPopupTest, OnlyTheButtonRunsTheConfirmAction) {
    for (const bool byButton : {true, false}) {
        PopupManager::Show<PurchaseResultPopup>(true, u"پک"_s, u"پیام"_s, u"باشه"_s, Note(u"confirmed"_s));
        if (byButton) {
            Tap(u"PurchaseResultPopup/okay"_s);
        } else {
            TapBackground();
        }
        AwaitGone(u"PurchaseResultPopup"_s);
        // Reads the notes and empties them in one step. Without that, the round that taps the
        // background would still see "confirmed" from the round before.
        EXPECT_EQ(std::exchange(happened, {}), byButton ? QStringList{u"confirmed"_s} : QStringList()) << byButton;
    }
}

TEST_F(PurchaseResultPopupTest, AGiftCodesSummaryScrollsFromItsFirstLine) {
    QStringList lines{u"500 سکه"_s, u""_s, u"موجودی جدید"_s};
    // Eight more lines make eleven in all, enough to be taller than the summary's area.
    for (int line = 0; line < 8; ++line) {
        lines.append(u"%1 سکه"_s.arg(1500 + line));
    }
    // Shown as a failure without texts, so the success icon, the title and the button's text
    // checked below must come from SetupRewardSummary.
    auto* popup = PopupManager::Show<PurchaseResultPopup>(false, u""_s, u""_s, u""_s, Note(u"confirmed"_s));
    popup->SetupRewardSummary(lines.join(u'\n'));

    const QQuickItem& summary = Await(u"PurchaseResultPopup/rewardSummary"_s);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"کد هدیه ثبت شد!"_s);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/rewardSummary"_s), lines.join(u'\n'));
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/okay"_s), u"عالیه!"_s);
    EXPECT_EQ(Find(u"PurchaseResultPopup/message"_s), nullptr);
    EXPECT_NE(Find(u"PurchaseResultPopup/successIcon"_s), nullptr);
    // Content taller than its area can scroll, and a position of 0 means that it starts at the
    // first line.
    EXPECT_GT(summary.property("contentHeight").toReal(), summary.height());
    EXPECT_EQ(summary.property("contentY").toReal(), 0);
    Screenshot(u"purchase-result-gift-code"_s);

    Tap(u"PurchaseResultPopup/okay"_s);
    AwaitGone(u"PurchaseResultPopup"_s);
    // The action handed to Show does not run here, even though the button was tapped: the summary
    // form drops it.
    EXPECT_THAT(happened, IsEmpty());
}

} // namespace
