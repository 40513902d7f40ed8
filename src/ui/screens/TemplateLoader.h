#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/core/Strings.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

/// Gives a screen its QML template. The path "Popups/AlertPopup" is the file AlertPopupTemplate.qml of any module:
/// the folder of a path only tells what kind of screen it is.
class TemplateLoader : public QObject, public ScopedInstance<TemplateLoader> {
public:
    /// Reads the templates below `root`. Two of one name are a fault of the build, thrown as std::logic_error.
    explicit TemplateLoader(QQmlEngine& engine, const QString& root = u":/Kickvale"_s);

    /// The path of a screen's template in `folder`. A class without one of its own shares that of its base class.
    QString PathFor(const QString& folder, const QObject& screen) const;

    /// A new item, owned by `parent`. Null, with an error in the log, when the template is missing or broken.
    QQuickItem* Create(const QString& path, const QVariantMap& properties, QQuickItem* parent);

private:
    QQmlComponent* Load(const QString& path);

    QQmlEngine& _engine;
    QHash<QString, QUrl> _files;
    QHash<QString, QQmlComponent*> _components;
};
