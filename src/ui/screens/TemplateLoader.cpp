#include "ui/screens/TemplateLoader.h"

#include "platform/core/Log.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuickItem>

namespace {

const QString Suffix = u"Template.qml"_s;

} // namespace

TemplateLoader::TemplateLoader(QQmlEngine& engine) : _engine(engine) {
    for (QDirIterator files(u":/Kickvale"_s, {u'*' + Suffix}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QUrl url(u"qrc"_s + files.next());
        _files.insert(files.fileName().chopped(Suffix.size()), url);
    }
}

QString TemplateLoader::PathFor(const QString& folder, const QObject& screen) const {
    const QMetaObject* type = screen.metaObject();
    while (type && !_files.contains(QString::fromLatin1(type->className()))) {
        type = type->superClass();
    }
    return folder + u'/' + QString::fromLatin1((type ? type : screen.metaObject())->className());
}

QQuickItem* TemplateLoader::Create(const QString& path, const QVariantMap& properties, QQuickItem* parent) {
    QQmlComponent* component = Load(path);
    if (!component) {
        return nullptr;
    }
    QVariantMap initial = properties;
    initial.insert(u"parent"_s, QVariant::fromValue(parent));
    // Qt 6.4 crashes when it is given properties for a component that didn't compile.
    auto* item =
        component->isReady() ? qobject_cast<QQuickItem*>(component->createWithInitialProperties(initial)) : nullptr;
    if (!item) {
        Log::Error(u"[TemplateLoader] Can't create %1: %2"_s.arg(path, component->errorString()));
        return nullptr;
    }
    item->setParent(parent);
    return item;
}

QQmlComponent* TemplateLoader::Load(const QString& path) {
    const QString name = path.section(u'/', -1);
    if (!_files.contains(name)) {
        Log::Error(u"[TemplateLoader] There is no template at "_s + path);
        return nullptr;
    }
    QQmlComponent*& component = _components[name];
    if (!component) {
        component = new QQmlComponent(&_engine, _files.value(name), this);
    }
    return component;
}
