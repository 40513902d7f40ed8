/*
 * Registers the game's services in one fixed order, handing the foundation and the shop their
 * parts of the build settings. Later folders may look up services of earlier ones, so moving a
 * call can break a lookup. The splash runs this before its first request.
 */
#include "startup/ServiceRegistration.h"

#include "account/AccountRegistration.h"
#include "account/messaging/FirebaseService.h"
#include "chat/ChatRegistration.h"
#include "foundation/FoundationRegistration.h"
#include "foundation/images/IconContainer.h"
#include "market/MarketRegistration.h"
#include "offers/OffersRegistration.h"
#include "shop/ShopRegistration.h"
#include "team/TeamRegistration.h"
#include "ui/UiRegistration.h"

namespace {

ConfigsContainer Configs() {
    // Each icon type is paired with a picture from the program's own resources, so these icons
    // need no download.
    const QList<IconData> icons{{IconType::Coin, QUrl(u"qrc:/Kickvale/Ui/coin.svg"_s)},
                                {IconType::Gem, QUrl(u"qrc:/Kickvale/Ui/gem.svg"_s)},
                                {IconType::Cash, QUrl(u"qrc:/Kickvale/Ui/cash.svg"_s)}};
    return {{std::make_shared<IconContainer>(icons)}};
}

} // namespace

void RegisterServices(const BuildSettings& settings) {
    // Before the foundation, whose analytics report through it and which names the stored player to it. A test may
    // have put one of its own in place.
    if (!ServiceLocator::IsRegistered<IFirebaseService>()) {
        ServiceLocator::Register<FirebaseService, IFirebaseService>(
            std::make_unique<FirebaseService>(settings.analyticsConfig));
    }
    // The analytics settings go in here as well as into FirebaseService above, so both work from
    // the same values.
    RegisterFoundation({.apiBaseUrl = settings.apiBaseUrl,
                        .imageBaseUrl = settings.imageBaseUrl,
                        .analyticsConfig = settings.analyticsConfig,
                        .configs = Configs()});
    RegisterUi();
    RegisterTeam();
    RegisterMarket();
    // The shop gets the API address itself, along with its store and ad settings.
    RegisterShop({.apiBaseUrl = settings.apiBaseUrl, .iap = settings.iapConfig, .ads = settings.adConfig});
    RegisterOffers();
    RegisterChat();
    RegisterAccount();
}
