#pragma once

#include "ui/popups/PopupManager.h"

#include <QQuickItem>

/// What fills the window at one time, with its own stack of popups.
class Scene : public QObject {
protected:
    explicit Scene(QQuickItem* layer);

    /// The scene's template, which lies under the popups. Keep it as the last member: it must go before the objects
    /// that its bindings read.
    std::unique_ptr<QQuickItem> CreateView(const QString& path, const QVariantMap& properties = {});

private:
    QQuickItem* _layer;
    PopupManager _popups;
};
