/*
 * Computes the size and vertical place of a popup panel inside its root, in the root's units.
 * Changes of the insets, the root, its window, the panel's implicit height and the input
 * properties all lead to Update, the one place that writes the results. FollowWindow moves the
 * window connection along when the root changes windows.
 */
#include "chat/widgets/SocialPopupLayout.h"

#include "platform/device/ScreenInsets.h"

#include <QQuickWindow>

namespace {

// In points of the canvas.
constexpr qreal TopGap = 9.6;
constexpr qreal MenuBar = 70; // The panel keeps clear of the menu's navigation bar.
constexpr qreal BottomGap = 6.4;
constexpr qreal SideGaps = 19.2;
constexpr qreal MinimumWidth = 40;
constexpr qreal RoomyHeight = 360;
constexpr qreal ShortestCanvas = 680;

} // namespace

SocialPopupLayout::SocialPopupLayout(QObject* parent) : QObject(parent) {
    if (const ScreenInsets* insets = ScreenInsets::Instance()) {
        connect(insets, &ScreenInsets::changed, this, &SocialPopupLayout::Update);
    }
}

void SocialPopupLayout::SetRoot(QQuickItem* root) {
    if (_root == root) {
        return;
    }
    if (_root) {
        // Cuts every connection from the old root to this object, so its later changes no longer
        // trigger an update.
        _root->disconnect(this);
    }
    _root = root;
    if (root) {
        connect(root, &QQuickItem::widthChanged, this, &SocialPopupLayout::Update);
        connect(root, &QQuickItem::heightChanged, this, &SocialPopupLayout::Update);
        connect(root, &QQuickItem::windowChanged, this, &SocialPopupLayout::FollowWindow);
    }
    FollowWindow();
    emit inputsChanged();
}

void SocialPopupLayout::SetPanel(QQuickItem* panel) {
    if (_panel == panel) {
        return;
    }
    disconnect(_panelImplicitHeight);
    _panel = panel;
    if (panel) {
        _panelImplicitHeight = connect(panel, &QQuickItem::implicitHeightChanged, this, &SocialPopupLayout::Update);
    }
    emit inputsChanged();
    Update();
}

void SocialPopupLayout::FollowWindow() {
    // Without this, each move to another window would leave a connection behind, and the old
    // window would still trigger updates.
    disconnect(_windowHeight);
    if (QQuickWindow* window = _root ? _root->window() : nullptr) {
        _windowHeight = connect(window, &QWindow::heightChanged, this, &SocialPopupLayout::Update);
    }
    Update();
}

void SocialPopupLayout::Update() {
    const QQuickWindow* window = _root ? _root->window() : nullptr;
    // Until there is a panel and a window with a real size, the last figures stay. This also keeps
    // the division below from a zero height.
    if (!_panel || !window || window->width() < 1 || window->height() < 1) {
        return;
    }
    // The system tells its edges and the keyboard in the window's units, which the root may scale.
    const qreal toRoot = _root->height() / window->height();
    const ScreenInsets* insets = ScreenInsets::Instance();
    const QMarginsF safe = insets ? insets->SafeMargins() : QMarginsF();
    const qreal keyboard = insets && _keyboardAware ? insets->KeyboardHeight() : 0;

    const qreal top = safe.top() * toRoot + TopGap;
    // The bar and the system's edge overlap instead of adding up: a scaled edge of 34 gives 40.4,
    // so the bar's 70 holds.
    qreal bottom = std::max(MenuBar, safe.bottom() * toRoot + BottomGap);
    if (keyboard > 0) {
        bottom = std::max(bottom, keyboard * toRoot + BottomGap);
    }
    const qreal available = std::max<qreal>(1, _root->height() - top - bottom);
    // A taller canvas gives its extra height to the panel, which keeps the margins that it has on the shortest.
    qreal height = std::min(_maximumHeight + std::max<qreal>(0, _root->height() - ShortestCanvas), available);
    if (_fitContentHeight) {
        height = std::min(height, _panel->implicitHeight());
    }
    height = std::max<qreal>(1, height);
    const qreal width = std::max(MinimumWidth, std::min(_maximumWidth, _root->width() - SideGaps));
    // Centres the panel between the two margins. With the default maximum height and no insets,
    // keyboard or content fitting, a canvas of 680 gives a height of 536 and y = (9.6 + 680 - 70 -
    // 536) / 2 = 41.8; one of 780 gives 636 and the same 41.8.
    const qreal y = (top + _root->height() - bottom - height) / 2;
    // Judged by the free band and not by the panel's height, so content that shows only while
    // roomy can't flip the answer.
    const bool isRoomy = available >= RoomyHeight;
    // The panel binds to these figures, and its implicit height may change in turn and call Update
    // again; staying silent when nothing changed lets that settle.
    if (width != _panelWidth || height != _panelHeight || y != _panelY || isRoomy != _isRoomy) {
        _panelWidth = width;
        _panelHeight = height;
        _panelY = y;
        _isRoomy = isRoomy;
        emit layoutChanged();
    }
}
