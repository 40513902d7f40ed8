#pragma once

#include <QUrl>
#include <QVariantMap>

class QQuickItem;

/// What the system itself draws over the app, such as a store's payment sheet or an advert: a QML component above the
/// whole window, which takes every touch while it is there. It runs in an engine of its own that knows QtQuick alone,
/// so it looks like none of the app's screens.
namespace SystemOverlay {

/// Creates the component's root item with those initial properties, sized to the window. Null when there is no window
/// or the component fails, which is logged. The item lives until its owner deletes it or the window goes: hold it by
/// QPointer.
QQuickItem* Show(const QByteArray& source, const QVariantMap& properties = {});
QQuickItem* Show(const QUrl& file, const QVariantMap& properties = {});

} // namespace SystemOverlay
