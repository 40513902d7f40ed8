/*
 * Fixture for tests of single QML items: it holds an engine, one shown window and the root item of
 * the snippet under test. Show builds a snippet, puts it in place of the former root and draws
 * once, so sizes are settled when it returns. A reference from an earlier Show dangles from then
 * on.
 */
#pragma once

#include "support/PlatformTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

/// Shows a few lines of QML in a window of the smallest canvas.
class KitTest : public PlatformTest {
protected:
    KitTest() {
        engine.addImportPath(u"qrc:/"_s);
        window.resize(384, 680);
        window.show();
        ProcessEvents();
    }

    QQuickItem& Show(const QByteArray& qml, QVariantMap properties = {}) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import QtQuick.Layouts; import Kickvale.Ui\n" + qml, {});
        if (!component.isReady()) {
            throw std::runtime_error(component.errorString().toStdString());
        }
        properties.insert(u"parent"_s, QVariant::fromValue(window.contentItem()));
        root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        Draw();
        return *root;
    }

    /// Also brings the layouts up to date.
    QImage Draw() { return window.grabWindow(); }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared last and so destroyed first, while the window and the engine still exist.
    std::unique_ptr<QQuickItem> root;
};
