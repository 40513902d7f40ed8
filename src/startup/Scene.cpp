/*
 * Gives a scene its popups and builds its view on the same layer, at z -1 so that popups lie above
 * it.
 */
#include "startup/Scene.h"

#include "ui/screens/TemplateLoader.h"

Scene::Scene(QQuickItem* layer) : _layer(layer), _popups(layer) {}

std::unique_ptr<QQuickItem> Scene::CreateView(const QString& path, const QVariantMap& properties) {
    std::unique_ptr<QQuickItem> view(TemplateLoader::Instance()->Create(path, properties, _layer));
    if (view) {
        view->setZ(-1);
    }
    return view;
}
