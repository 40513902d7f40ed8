#include "chat/widgets/SocialPopupLayout.h"

#include "platform/device/ScreenInsets.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

using Laid = std::tuple<qreal, qreal, qreal, bool>;

class SocialPopupLayoutTest : public ScreenTest {
protected:
    SocialPopupLayoutTest() {
        root.setParentItem(Window().contentItem());
        layout.SetRoot(&root);
        layout.SetPanel(&panel);
        panel.setImplicitHeight(200);
    }

    void Resize(QSize window, QSizeF canvas) {
        Window().resize(window);
        Await(u"the window's new size"_s, [&] { return Window().size() == window; });
        root.setSize(canvas);
    }

    /// The panel's width, height and top edge, and whether the band has room for everything.
    void ExpectLaid(const Laid& expected) const {
        const auto [width, height, y, isRoomy] = expected;
        EXPECT_NEAR(layout.PanelWidth(), width, 1e-9);
        EXPECT_NEAR(layout.PanelHeight(), height, 1e-9);
        EXPECT_NEAR(layout.PanelY(), y, 1e-9);
        EXPECT_EQ(layout.IsRoomy(), isRoomy);
    }

    ScreenInsets insets;
    QQuickItem root;
    QQuickItem panel;
    SocialPopupLayout layout;
};

// In points, with the window's pixels as large as the points: the band runs from 9.6 below the safe top to 6.4 above
// the safe bottom or the keyboard, and always clears the 70 of the menu's bar.
TEST_F(SocialPopupLayoutTest, ThePanelIsCentredInTheBandThatTheSystemAndTheKeyboardLeave) {
    const struct {
        QSizeF root;
        QMarginsF safe;
        qreal keyboard;
        bool keyboardAware;
        bool fits;
        Laid laid;
    } cases[] = {
        {{384, 680}, {}, 0, true, false, {356, 536, 41.8, true}},
        {{384, 680}, {}, 0, true, true, {356, 200, 209.8, true}},
        {{384, 680}, {0, 40, 0, 30}, 0, true, false, {356, 536, 61.8, true}},
        {{384, 680}, {0, 0, 0, 100}, 0, true, false, {356, 536, 23.6, true}},
        {{384, 680}, {}, 300, true, false, {356, 364, 9.6, true}},
        {{384, 680}, {}, 320, true, false, {356, 344, 9.6, false}},
        {{384, 680}, {}, 320, false, false, {356, 536, 41.8, true}},
        {{384, 680}, {}, 320, true, true, {356, 200, 81.6, false}},
        {{384, 680}, {}, 900, true, false, {356, 1, -108.9, false}},
        {{384, 860}, {}, 0, true, false, {356, 716, 41.8, true}},
        {{384, 860}, {}, 0, true, true, {356, 200, 299.8, true}},
        {{384, 860}, {0, 40, 0, 30}, 0, true, false, {356, 716, 61.8, true}},
        {{100, 680}, {}, 0, true, false, {80.8, 536, 41.8, true}},
        {{50, 680}, {}, 0, true, false, {40, 536, 41.8, true}},
    };
    for (const auto& [size, safe, keyboard, keyboardAware, fits, laid] : cases) {
        Resize(size.toSize(), size);
        insets.SetSafeMargins(safe);
        insets.SetKeyboardHeight(keyboard);
        layout.SetKeyboardAware(keyboardAware);
        layout.SetFitContentHeight(fits);
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " keyboard " << keyboard);
        ExpectLaid(laid);
    }
}

TEST_F(SocialPopupLayoutTest, TheSystemsEdgesAndTheKeyboardCountInTheWindowsPixels) {
    // A window twice the canvas: its pixels are half points.
    Resize({768, 1360}, {384, 680});
    insets.SetSafeMargins({0, 80, 0, 0});
    ExpectLaid({356, 536, 61.8, true});
    insets.SetKeyboardHeight(640);
    ExpectLaid({356, 304, 49.6, false});

    // The content grows, and the panel with it, up to the band.
    insets.SetKeyboardHeight(0);
    layout.SetFitContentHeight(true);
    panel.setImplicitHeight(300);
    EXPECT_NEAR(layout.PanelHeight(), 300, 1e-9);
    panel.setImplicitHeight(900);
    EXPECT_NEAR(layout.PanelHeight(), 536, 1e-9);
}

} // namespace
