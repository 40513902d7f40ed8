#pragma once

#include <QPointer>
#include <QQuickItem>

/// Sizes a chat panel to what the coach sees of the screen: below the system's top edge, above the menu's bar, the
/// system's bottom edge and, while it shows, the on-screen keyboard, centred in that band. The panel binds its width,
/// height and place to these figures, and shows what needs a tall band only while `isRoomy`.
class SocialPopupLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The area that the panel lives in, its parent.
    Q_PROPERTY(QQuickItem* root READ Root WRITE SetRoot NOTIFY inputsChanged)
    Q_PROPERTY(QQuickItem* panel READ Panel WRITE SetPanel NOTIFY inputsChanged)
    Q_PROPERTY(qreal maximumWidth READ MaximumWidth WRITE SetMaximumWidth NOTIFY inputsChanged)
    /// On the shortest canvas, 680 points tall; a taller one adds its extra height.
    Q_PROPERTY(qreal maximumHeight READ MaximumHeight WRITE SetMaximumHeight NOTIFY inputsChanged)
    Q_PROPERTY(bool keyboardAware READ IsKeyboardAware WRITE SetKeyboardAware NOTIFY inputsChanged)
    /// The panel is no taller than its implicit height.
    Q_PROPERTY(bool fitContentHeight READ FitsContentHeight WRITE SetFitContentHeight NOTIFY inputsChanged)
    Q_PROPERTY(qreal panelWidth READ PanelWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal panelHeight READ PanelHeight NOTIFY layoutChanged)
    /// The panel's top edge in the root.
    Q_PROPERTY(qreal panelY READ PanelY NOTIFY layoutChanged)
    Q_PROPERTY(bool isRoomy READ IsRoomy NOTIFY layoutChanged)

public:
    explicit SocialPopupLayout(QObject* parent = nullptr);

    QQuickItem* Root() const { return _root; }
    void SetRoot(QQuickItem* root);
    QQuickItem* Panel() const { return _panel; }
    void SetPanel(QQuickItem* panel);
    qreal MaximumWidth() const { return _maximumWidth; }
    void SetMaximumWidth(qreal width) { Set(_maximumWidth, width); }
    qreal MaximumHeight() const { return _maximumHeight; }
    void SetMaximumHeight(qreal height) { Set(_maximumHeight, height); }
    bool IsKeyboardAware() const { return _keyboardAware; }
    void SetKeyboardAware(bool isAware) { Set(_keyboardAware, isAware); }
    bool FitsContentHeight() const { return _fitContentHeight; }
    void SetFitContentHeight(bool fits) { Set(_fitContentHeight, fits); }

    qreal PanelWidth() const { return _panelWidth; }
    qreal PanelHeight() const { return _panelHeight; }
    qreal PanelY() const { return _panelY; }
    bool IsRoomy() const { return _isRoomy; }

signals:
    void inputsChanged();
    void layoutChanged();

private:
    template <class T>
    void Set(T& field, T value) {
        if (std::exchange(field, value) != value) {
            emit inputsChanged();
            Update();
        }
    }
    void FollowWindow();
    void Update();

    QPointer<QQuickItem> _root;
    QPointer<QQuickItem> _panel;
    QMetaObject::Connection _windowHeight;
    QMetaObject::Connection _panelImplicitHeight;
    qreal _maximumWidth = 356;
    qreal _maximumHeight = 536;
    bool _keyboardAware = true;
    bool _fitContentHeight = false;
    qreal _panelWidth = 0;
    qreal _panelHeight = 0;
    qreal _panelY = 0;
    bool _isRoomy = false;
};
