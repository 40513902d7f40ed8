#include "startup/menu/MenuScene.h"

#include "market/offers/MarketOffersState.h"
#include "platform/device/Application.h"
#include "ui/menu/MenuPages.h"
#include "ui/tutorial/TutorialService.h"

MenuScene::MenuScene(QQuickItem* layer)
    : Scene(layer),
      _menu(ServiceLocator::Find<MenuPages>().Create()),
      _view(CreateView(u"Scenes/MenuScene"_s,
                       {{u"header"_s, QVariant::fromValue(&_header)}, {u"menu"_s, QVariant::fromValue(&_menu)}})) {
    AnnounceOffers();
    // Offers that there were none of at the start may have come since; each launch presents them once at most.
    connect(Application::Instance(), &Application::backgroundChanged, this, [this](bool isInBackground) {
        if (!isInBackground) {
            AnnounceOffers();
        }
    });
}

void MenuScene::AnnounceOffers() {
    // The menu opens with no other automatic popup yet, so the market's special offers come first; but not over a
    // tour that the pages have begun, whose pointer they would hide.
    const auto* tutorials = ServiceLocator::TryFind<TutorialService>();
    auto* offers = ServiceLocator::TryFind<MarketOffersState>();
    if (offers && !(tutorials && tutorials->IsPlaying())) {
        Start(offers->AnnounceAtStartupAsync());
    }
}
