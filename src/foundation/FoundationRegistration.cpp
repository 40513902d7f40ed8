/*
 * Registers the foundation services with the ServiceLocator at startup and clears the match and
 * training reminders. The order matters where one service is handed to another, as with Firebase
 * and analytics.
 */
#include "foundation/FoundationRegistration.h"

#include "foundation/analytics/AnalyticsService.h"
#include "foundation/analytics/IFirebaseService.h"
#include "foundation/events/EventService.h"
#include "foundation/http/HttpManager.h"
#include "foundation/images/IconRetrieverService.h"
#include "foundation/images/ImageLoaderService.h"
#include "foundation/notifications/MatchReminderScheduler.h"
#include "foundation/notifications/NotificationService.h"
#include "foundation/notifications/TrainingReminderScheduler.h"
#include "foundation/profile/ProfileReload.h"
#include "foundation/store/Keys.h"

namespace {

constexpr int HttpTimeoutSeconds = 10;

} // namespace

void RegisterFoundation(const FoundationSettings& settings) {
    ServiceLocator::Register(std::make_unique<EventService>());
    ServiceLocator::Register(std::make_unique<HttpManager>(settings.apiBaseUrl, HttpTimeoutSeconds));
    ServiceLocator::Register(std::make_unique<ProfileReload>());
    ServiceLocator::Register<IConfigurationManager>(std::make_unique<ConfigurationManager>(settings.configs));
    ServiceLocator::Register(std::make_unique<IconRetrieverService>());
    ServiceLocator::Register(std::make_unique<ImageLoaderService>(settings.imageBaseUrl));
    // Firebase is optional and is not registered here, so it must be in the locator before this
    // call to receive the user id. Without it, AnalyticsService is given a null pointer.
    auto* firebase = ServiceLocator::TryFind<IFirebaseService>();
    if (firebase) {
        firebase->SetUserId(DataManager::Get<PlayerId>());
    }
    ServiceLocator::Register(std::make_unique<AnalyticsService>(settings.analyticsConfig, firebase));
    ServiceLocator::Register<INotificationService>(std::make_unique<NotificationService>());
    // Runs after INotificationService is registered, so the service can already be found when the
    // reminders are cleared.
    MatchReminderScheduler::Clear();
    TrainingReminderScheduler::ClearAll();
}
