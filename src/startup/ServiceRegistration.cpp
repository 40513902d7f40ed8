#include "startup/ServiceRegistration.h"

#include "foundation/analytics/AnalyticsService.h"
#include "foundation/analytics/IFirebaseService.h"
#include "foundation/events/EventService.h"
#include "foundation/http/HttpManager.h"
#include "foundation/images/IconContainer.h"
#include "foundation/images/ImageLoaderService.h"
#include "foundation/notifications/MatchReminderScheduler.h"
#include "foundation/notifications/NotificationService.h"
#include "foundation/notifications/TrainingReminderScheduler.h"
#include "foundation/profile/ProfileReload.h"
#include "foundation/store/Keys.h"
#include "team/care/PlayerCareService.h"
#include "team/fixtures/MatchesService.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "team/rewards/MatchRewardsService.h"
#include "team/viewer/LiveMatchService.h"
#include "ui/rating/RateAppService.h"
#include "ui/tutorial/TutorialService.h"

namespace {

constexpr int HttpTimeoutSeconds = 10;

template <class Service, class Key = Service>
void Register(auto&&... arguments) {
    ServiceLocator::Register<Key>(std::make_unique<Service>(std::forward<decltype(arguments)>(arguments)...));
}

ConfigsContainer Configs() {
    const QList<IconData> icons{{IconType::Coin, QUrl(u"qrc:/Kickvale/Ui/coin.svg"_s)},
                                {IconType::Gem, QUrl(u"qrc:/Kickvale/Ui/gem.svg"_s)},
                                {IconType::Cash, QUrl(u"qrc:/Kickvale/Ui/cash.svg"_s)}};
    return {{std::make_shared<IconContainer>(icons)}};
}

} // namespace

// The order matters: a service may look up the ones above it while it is being built.
void RegisterServices(const BuildSettings& settings) {
    Register<EventService>();
    Register<HttpManager>(settings.apiBaseUrl, HttpTimeoutSeconds);
    Register<ProfileReload>();
    Register<ConfigurationManager, IConfigurationManager>(Configs());
    Register<IconRetrieverService>();
    Register<ImageLoaderService>(settings.imageBaseUrl);
    Register<LeaguesService>();
    Register<MatchRewardsService>();
    Register<MatchesService>();
    Register<LiveMatchService>();
    Register<FriendlyMatchService>();
    Register<TeamManagementService>();
    Register<PlayerCareService>();
    auto* firebase = ServiceLocator::TryFind<IFirebaseService>();
    if (firebase) {
        firebase->SetUserId(DataManager::Get<PlayerId>());
    }
    Register<AnalyticsService>(settings.analyticsConfig, firebase);
    Register<TutorialService>();
    Register<NotificationService, INotificationService>();
    MatchReminderScheduler::Clear();
    TrainingReminderScheduler::ClearAll();
    Register<RateAppService>();
}
