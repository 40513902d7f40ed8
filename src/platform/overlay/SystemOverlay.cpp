/*
 * Loads a QML component into the window's overlay engine and lays its root item over the app. The
 * two Show overloads differ only in how the component gets its source; ShowWith then finds the
 * window and the engine, and Create puts the item into a shield of the window's size. Item and
 * shield go together: deleting the item takes the shield with it, and the window's end takes both.
 */
#include "platform/overlay/SystemOverlay.h"

#include "platform/core/Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// Above whatever the app puts into its window.
constexpr qreal OverlayZ = 1e6;

/// Swallows every press, touch and turn of the wheel that the overlay's own controls leave.
class Shield final : public QQuickItem {
public:
    explicit Shield(QQuickItem* parent) : QQuickItem(parent) {
        setZ(OverlayZ);
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
    }

protected:
    // QQuickItem's own handlers ignore the event, which would hand it on to the items beneath. An
    // empty body leaves it accepted, so it stops here.
    void mousePressEvent(QMouseEvent* /*event*/) override {}
    void touchEvent(QTouchEvent* /*event*/) override {}
    void wheelEvent(QWheelEvent* /*event*/) override {}
};

QQuickWindow* AppWindow() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(window); quickWindow && quickWindow->isVisible()) {
            return quickWindow;
        }
    }
    return nullptr;
}

/// One for each window, which goes with it.
QQmlEngine& EngineOf(QQuickWindow& window) {
    const QString name = u"systemOverlayEngine"_s;
    // A second overlay in the same window finds the first one's engine by this name. The window is
    // the engine's parent, so the engine is deleted with it.
    auto* engine = window.findChild<QQmlEngine*>(name, Qt::FindDirectChildrenOnly);
    if (!engine) {
        engine = new QQmlEngine(&window);
        engine->setObjectName(name);
    }
    return *engine;
}

QQuickItem* Create(QQmlComponent& component, QQuickWindow& window, const QVariantMap& properties) {
    // Qt 6.4 crashes when it is given properties for a component that didn't compile.
    QObject* created = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    // Also null when the root isn't a visual item, such as a plain QtObject. The object exists
    // then and has to be deleted; after a failed compile there is none, and deleting null does
    // nothing.
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        delete created;
        Log::Error(u"[SystemOverlay] Can't show %1: %2"_s.arg(component.url().toDisplayString(),
                                                              component.errorString().trimmed()));
        return nullptr;
    }
    auto* shield = new Shield(window.contentItem());
    // The QObject parent owns the item, the parent item places it in the scene. A freshly created
    // root has neither.
    item->setParent(shield);
    item->setParentItem(shield);
    const auto fit = [&window, shield, item] {
        shield->setSize(window.size());
        item->setSize(window.size());
    };
    fit();
    // With the item as context, the connection ends when the item does, so `fit` never runs on a
    // dangling pointer.
    QObject::connect(&window, &QWindow::widthChanged, item, fit);
    QObject::connect(&window, &QWindow::heightChanged, item, fit);
    // The app beneath takes touches again at once.
    QObject::connect(item, &QObject::destroyed, shield, [shield] {
        shield->setVisible(false);
        // This runs inside the item's destructor while the shield is still its parent. Deleting
        // the shield right here would delete the item a second time.
        shield->deleteLater();
    });
    return item;
}

template <class Load>
QQuickItem* ShowWith(const QVariantMap& properties, const Load& load) {
    QQuickWindow* window = AppWindow();
    if (!window) {
        return nullptr;
    }
    QQmlComponent component(&EngineOf(*window));
    // The component must be ready when this returns, for Create checks it at once and doesn't wait
    // for a load.
    load(component);
    return Create(component, *window, properties);
}

} // namespace

QQuickItem* SystemOverlay::Show(const QByteArray& source, const QVariantMap& properties) {
    return ShowWith(properties, [&source](QQmlComponent& component) { component.setData(source, QUrl()); });
}

QQuickItem* SystemOverlay::Show(const QUrl& file, const QVariantMap& properties) {
    return ShowWith(properties, [&file](QQmlComponent& component) { component.loadUrl(file); });
}
