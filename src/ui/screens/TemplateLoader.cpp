/*
 * Indexes the template files below a root once, at construction, and from then on turns a screen's
 * class into a path and a path into an item. The index maps a bare name to a URL, and a second
 * table keeps one component per name, filled on first use. Both lookups go by class name, so
 * renaming a screen class means renaming its template.
 */
#include "ui/screens/TemplateLoader.h"

#include "platform/core/Log.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuickItem>

#include <stdexcept>

namespace {

const QString Suffix = u"Template.qml"_s;

} // namespace

TemplateLoader::TemplateLoader(QQmlEngine& engine, const QString& root) : _engine(engine) {
    for (QDirIterator files(root, {u'*' + Suffix}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        // A resource path such as ":/Kickvale/X.qml" has to become "qrc:/Kickvale/X.qml", since a
        // QUrl knows resources by their scheme.
        const QUrl url = path.startsWith(u':') ? QUrl(u"qrc"_s + path) : QUrl::fromLocalFile(path);
        const QString name = files.fileName().chopped(Suffix.size());
        if (_files.contains(name)) {
            throw std::logic_error(u"Two templates are called %1: %2 and %3"_s
                                       .arg(name, _files.value(name).toDisplayString(), url.toDisplayString())
                                       .toStdString());
        }
        _files.insert(name, url);
    }
}

QString TemplateLoader::PathFor(const QString& folder, const QObject& screen) const {
    const QMetaObject* type = screen.metaObject();
    while (type && !_files.contains(QString::fromLatin1(type->className()))) {
        type = type->superClass();
    }
    // With no template in the whole chain, the screen's own class name is used, so the error that
    // `Create` logs names that screen.
    return folder + u'/' + QString::fromLatin1((type ? type : screen.metaObject())->className());
}

QQuickItem* TemplateLoader::Create(const QString& path, const QVariantMap& properties, QQuickItem* parent) {
    QQmlComponent* component = Load(path);
    if (!component) {
        return nullptr;
    }
    QVariantMap initial = properties;
    // Passed along with the initial properties, so that bindings to `parent` find it while the
    // item is being built.
    initial.insert(u"parent"_s, QVariant::fromValue(parent));
    // Qt 6.4 crashes when it is given properties for a component that didn't compile.
    auto* item =
        component->isReady() ? qobject_cast<QQuickItem*>(component->createWithInitialProperties(initial)) : nullptr;
    if (!item) {
        Log::Error(u"[TemplateLoader] Can't create %1: %2"_s.arg(path, component->errorString()));
        return nullptr;
    }
    // The visual parent set above doesn't own the item; the QObject parent does, and deletes it.
    item->setParent(parent);
    return item;
}

QQmlComponent* TemplateLoader::Load(const QString& path) {
    const QString name = path.section(u'/', -1);
    if (!_files.contains(name)) {
        Log::Error(u"[TemplateLoader] There is no template at "_s + path);
        return nullptr;
    }
    // A reference into the table: a new name starts as null and is filled in place. A component
    // that failed to compile stays here too, so later calls report its error again.
    QQmlComponent*& component = _components[name];
    if (!component) {
        component = new QQmlComponent(&_engine, _files.value(name), this);
    }
    return component;
}
