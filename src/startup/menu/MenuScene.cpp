#include "startup/menu/MenuScene.h"

#include "market/offers/MarketOffersState.h"
#include "platform/device/Application.h"
#include "shop/purchases/PendingIapPurchaseResolver.h"
#include "shop/service/ShopService.h"
#include "ui/menu/MenuPages.h"
#include "ui/tutorial/TutorialService.h"

namespace {

Task<> RefreshLimitedOffersAsync(CancellationToken token) {
    if (auto* shop = ServiceLocator::TryFind<ShopService>()) {
        co_await shop->RefreshLimitedOffersAsync().Wait(token);
    }
}

/// The purchases paid and never verified, each told in a popup; they may have been limited offers.
Task<> RecoverPurchasesAsync(CancellationToken token) {
    co_await RefreshLimitedOffersAsync(token);
    co_await PendingIapPurchaseResolver::ResolveAndShowAsync(token);
    co_await RefreshLimitedOffersAsync(token);
    ThrowIfCancelled(token);
}

} // namespace

MenuScene::MenuScene(QQuickItem* layer)
    : Scene(layer),
      _menu(ServiceLocator::Find<MenuPages>().Create()),
      _view(CreateView(u"Scenes/MenuScene"_s,
                       {{u"header"_s, QVariant::fromValue(&_header)}, {u"menu"_s, QVariant::fromValue(&_menu)}})) {
    Start(ShowStartupPopupsAsync(_startup.get_token()));
    // Offers that there were none of at the start may have come since; each launch presents them once at most.
    connect(Application::Instance(), &Application::backgroundChanged, this, [this](bool isInBackground) {
        if (!isInBackground && _hasShownStartupPopups) {
            AnnounceOffers();
        }
    });
}

MenuScene::~MenuScene() {
    _startup.request_stop();
}

Task<> MenuScene::ShowStartupPopupsAsync(CancellationToken token) {
    co_await RecoverPurchasesAsync(token);
    _hasShownStartupPopups = true;
    AnnounceOffers();
}

void MenuScene::AnnounceOffers() {
    // After the menu's own popups, the market's special offers; but not over a tour that the pages have begun, whose
    // pointer they would hide.
    const auto* tutorials = ServiceLocator::TryFind<TutorialService>();
    auto* offers = ServiceLocator::TryFind<MarketOffersState>();
    if (offers && !(tutorials && tutorials->IsPlaying())) {
        Start(offers->AnnounceAtStartupAsync());
    }
}
