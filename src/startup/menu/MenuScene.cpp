/*
 * Gets the menu's pages from the registered MenuPages and hands header and menu to the view's
 * bindings.
 */
#include "startup/menu/MenuScene.h"

#include "ui/menu/MenuPages.h"

MenuScene::MenuScene(QQuickItem* layer)
    : Scene(layer),
      _menu(ServiceLocator::Find<MenuPages>().Create()),
      _view(CreateView(u"Scenes/MenuScene"_s,
                       {{u"header"_s, QVariant::fromValue(&_header)}, {u"menu"_s, QVariant::fromValue(&_menu)}})) {}
