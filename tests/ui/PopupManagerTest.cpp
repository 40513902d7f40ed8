/*
 * Exercises the popup stack on a real window: which popup is paused, what is drawn, which taps get
 * through and in what order callbacks run. Popups opened through the fixture's Show note their
 * name when they close, so the journal gives the closing order. Further tests cover questions,
 * waits and tabs, which rest on the same rules of closing and notifying.
 */
#include "platform/async/Delay.h"
#include "support/ScreenTest.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/PopupTabController.h"
#include "ui/popups/Wait.h"

#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stays in its closing phase for 200 ms, long enough to look at the state between leaving the
// stack and being gone.
struct FadingPopup : InfoPopup {
    Task<> HideRoutine() override { return Delay(200ms); }
};

// A hoverable popup leaves the one below it running.
struct HoveringPopup : InfoPopup {
    bool IsHoverable() const override { return true; }
};

class PopupManagerTest : public ScreenTest {
protected:
    template <class T = InfoPopup>
    T* Show(const QString& name) {
        T* popup = PopupManager::Show<T>(name, name);
        popup->OnClosed(Note(name));
        return popup;
    }
};

TEST_F(PopupManagerTest, OnlyClosingTheTopResumesThePopupBelow) {
    Popup* bottom = Show(u"bottom"_s);
    Show<HoveringPopup>(u"hovering"_s);
    EXPECT_FALSE(bottom->IsPaused());
    popups->CloseTopPopup();

    Popup* middle = Show(u"middle"_s);
    Popup* top = Show(u"top"_s);
    EXPECT_EQ(popups->GetPopup<InfoPopup>(), top);
    middle->Close();
    // A second Close is harmless: middle appears once in the journal. Bottom stays paused because
    // top still covers it.
    middle->Close();
    EXPECT_TRUE(bottom->IsPaused());

    // Closes the topmost popup of that type, which uncovers bottom.
    popups->ClosePopup<InfoPopup>();
    EXPECT_FALSE(bottom->IsPaused());
    EXPECT_THAT(happened, ElementsAre(u"hovering"_s, u"middle"_s, u"top"_s));
}

TEST_F(PopupManagerTest, ACoveredPopupIsDimmedWithoutShowingWhatLiesBehindIt) {
    // Paints the window behind the popups in the given colour and reads one pixel of the result.
    // If that pixel is the same over red and over blue, nothing behind shows through.
    const auto colourAt = [this](QColor ground, QPoint point) {
        Window().setColor(ground);
        return Window().grabWindow().pixelColor(point);
    };
    PopupManager::Show<InfoPopup>(u"below"_s, u"below\n"_s.repeated(12));
    // Reading earlier could catch the popup half open.
    Await(u"the popup to open"_s, [&] { return !Find(u"inputShield"_s); });
    const QQuickItem& close = *Find(u"InfoPopup/close"_s);
    // Worked out before the second popup opens, whose close button has the same name. The point
    // must lie outside that popup, or the later readings would measure it instead.
    const QPoint titleBar = close.mapToScene({close.width() + 20, close.height() / 2}).toPoint();
    const QColor uncovered = colourAt(Qt::red, titleBar);

    PopupManager::Show<InfoPopup>(u"above"_s, u"above"_s);
    Screenshot(u"popup-covered"_s);
    const QColor covered = colourAt(Qt::red, titleBar);
    EXPECT_EQ(covered, colourAt(Qt::blue, titleBar));
    EXPECT_LT(covered.lightness(), uncovered.lightness() / 2);
}

TEST_F(PopupManagerTest, ClosesAllAtOnceEvenWhenASubscriberThrows) {
    Show(u"bottom"_s);
    Popup* top = PopupManager::Show<InfoPopup>(QString(), QString());
    // The exception must stop neither the next subscriber of this popup nor the closing of the one
    // below.
    top->OnClosed([] { throw std::runtime_error("subscriber"); });
    top->OnClosed(Note(u"top"_s));

    popups->CloseAllPopups();
    EXPECT_THAT(happened, ElementsAre(u"top"_s, u"bottom"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(PopupManagerTest, AFadingPopupHasLeftTheStackButStillCountsAsOpen) {
    const QPointer<Popup> popup = Show<FadingPopup>(u"fading"_s);
    popup->Close();
    // Code that asks whether a popup is active gets false as soon as closing starts, whereas
    // HasOpenPopups waits for the fade, and so do the OnClosed subscribers.
    EXPECT_FALSE(popups->IsPopupActive<InfoPopup>());
    EXPECT_TRUE(popups->HasOpenPopups());
    EXPECT_THAT(happened, IsEmpty());

    Pass(200ms);
    EXPECT_FALSE(popups->HasOpenPopups());
    // The popup object is destroyed only once pending events have run, so a pointer to it may
    // outlive the close for a moment.
    ProcessEvents();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(PopupManagerTest, TheSecondClickOfADoubleClickNeitherClosesANewPopupNorReachesThroughAClosedOne) {
    const Popup* bottom = Show(u"bottom"_s);
    Show(u"top"_s)->OnClosed([this] { Show(u"next"_s); });
    // The first click closes top, whose subscriber opens next under the pointer; the second click
    // must leave next open. In the second double tap next closes, and the click after it must not
    // reach bottom.
    DoubleTap(u"close#1"_s);
    DoubleTap(u"close#1"_s);
    EXPECT_THAT(happened, ElementsAre(u"top"_s, u"next"_s));
    EXPECT_FALSE(bottom->IsPaused());

    Tap(u"close"_s);
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(PopupManagerTest, AMissingTemplateLeavesTheStackAlone) {
    // The template is looked up by the type's name, and none exists for the base class. Callers
    // get null and must expect it.
    EXPECT_EQ(PopupManager::Show<Popup>(), nullptr);
    EXPECT_TRUE(log.Contains(u"Popups/Popup"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(PopupManagerTest, AQuestionIsConfirmedAfterItClosesAndCancelledBefore) {
    const auto ask = [this] {
        auto* popup = PopupManager::Show<ConfirmPopup>(u"قرارداد را امضا می‌کنی؟"_s);
        popup->OnConfirm = Note(u"confirm"_s);
        popup->OnCancel = Note(u"cancel"_s);
        popup->OnClosed(Note(u"closed"_s));
    };
    ask();
    Screenshot(u"confirm"_s);
    // Two clicks still confirm once.
    DoubleTap(u"ConfirmPopup/confirm"_s);
    ask();
    Tap(u"ConfirmPopup/cancel"_s);
    ask();
    TapBackground();
    // Confirming gives closed, then confirm; cancelling gives cancel, then closed. A tap on the
    // background gives closed alone, so a caller that relies on OnCancel does not hear of it.
    EXPECT_THAT(happened, ElementsAre(u"closed"_s, u"confirm"_s, u"cancel"_s, u"closed"_s, u"closed"_s));
}

TEST_F(PopupManagerTest, AWaitBlocksInputAtOnceAndEndsEvenWhenItsScreenHasGone) {
    Popup* screen = Show(u"screen"_s);
    Screenshot(u"info"_s);
    // Taken before the wait appears, so that the tap can aim at the covered button.
    const QPointF closeButton = Find(u"InfoPopup/close"_s)->mapToScene({10, 10});
    const Wait wait(u"در حال ثبت تغییرات"_s);
    TapAt(closeButton);
    Screenshot(u"wait"_s);
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_TRUE(popups->IsPopupActive<LoadingPopup>());

    // Ties the callback to the screen's lifetime. Once the screen is gone the answer is not passed
    // on, but it still ends the wait, even though the Wait object itself is in scope until the end
    // of the test.
    const Action<int> onAnswer = wait.Then(screen, Note(u"answer"_s));
    screen->Close();
    ProcessEvents();
    onAnswer(1);
    EXPECT_THAT(happened, ElementsAre(u"screen"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(PopupManagerTest, TabsHideTheOldPageBeforeRevealingTheNew) {
    // Declared before the controller, which is given pointers to both tabs, so they outlive it.
    struct Tab : PopupTabContent {
        Action<> revealed, hidden;
        void OnReveal() override { revealed(); }
        void OnHide() override { hidden(); }
    } first, last;
    first.revealed = Note(u"first revealed"_s);
    last.revealed = Note(u"last revealed"_s);
    last.hidden = Note(u"last hidden"_s);

    // The start index lies beyond the three slots and the middle slot is null. Up to the selection
    // of 3, which is also out of range, last is revealed just once; selecting 0 then hides it
    // before first is revealed.
    PopupTabController tabs({&first, nullptr, &last}, 7);
    ProcessEvents();
    for (const int index : {2, 3, 0}) {
        tabs.SelectTab(index);
    }
    EXPECT_THAT(happened, ElementsAre(u"last revealed"_s, u"last hidden"_s, u"first revealed"_s));
}

} // namespace
