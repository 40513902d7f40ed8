#include "startup/menu/MenuScene.h"

#include "platform/core/Strings.h"
#include "team/home/HomePage.h"
#include "team/hub/TeamManagementPage.h"

namespace {

/// In the order of the navigation bar's buttons.
std::vector<std::unique_ptr<Page>> CreatePages() {
    std::vector<std::unique_ptr<Page>> pages;
    pages.push_back(nullptr); // shop
    pages.push_back(nullptr); // transfer market
    pages.push_back(std::make_unique<HomePage>());
    pages.push_back(std::make_unique<TeamManagementPage>());
    return pages;
}

} // namespace

MenuScene::MenuScene(QQuickItem* layer)
    : Scene(layer),
      _menu(CreatePages()),
      _view(CreateView(u"Scenes/MenuScene"_s,
                       {{u"header"_s, QVariant::fromValue(&_header)}, {u"menu"_s, QVariant::fromValue(&_menu)}})) {}
