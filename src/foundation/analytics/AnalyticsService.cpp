/*
 * Builds the four providers from the config, starts them, and passes events to the enabled ones in
 * the order of registration. The constructor does the whole setup, so its own providers have been
 * started by the time an event can arrive.
 */
#include "foundation/analytics/AnalyticsService.h"

#include "foundation/analytics/providers/AppMetricaAnalyticsProvider.h"
#include "foundation/analytics/providers/FirebaseAnalyticsProvider.h"
#include "foundation/analytics/providers/GameAnalyticsProvider.h"
#include "foundation/analytics/providers/MetrixAnalyticsProvider.h"
#include "foundation/analytics/providers/StandInClients.h"
#include "platform/core/Log.h"

AnalyticsService::AnalyticsService(const AnalyticsConfig& config, IFirebaseService* firebase) {
    RegisterProvider(
        std::make_shared<GameAnalyticsProvider>(config.enableGameAnalytics, StandInClients::GameAnalytics()));
    RegisterProvider(std::make_shared<MetrixAnalyticsProvider>(config.enableMetrix, config.metrixIosAppId,
                                                               config.metrixStore, StandInClients::Metrix()));
    RegisterProvider(std::make_shared<AppMetricaAnalyticsProvider>(config.enableAppMetrica, config.appMetricaApiKey,
                                                                   StandInClients::AppMetrica()));
    RegisterProvider(std::make_shared<FirebaseAnalyticsProvider>(config.enableFirebaseAnalytics, firebase,
                                                                 StandInClients::FirebaseAnalytics()));
    // Has to follow the registrations, because a successful Initialize goes through the list only
    // once.
    Initialize();
}

void AnalyticsService::RegisterProvider(const std::shared_ptr<IAnalyticsProvider>& provider) {
    // Compares pointers, so one object is held once, while two objects of the same class would
    // both stay.
    if (provider && !_providers.contains(provider)) {
        _providers.append(provider);
    }
}

void AnalyticsService::Initialize() {
    if (_initialized) {
        return;
    }
    for (const auto& provider : std::as_const(_providers)) {
        provider->Initialize();
    }
    // Set only after the loop: if a provider throws, the flag stays false and a later call starts
    // again from the first provider.
    _initialized = true;
}

void AnalyticsService::Track(const AnalyticsEvent& analyticsEvent) {
    Initialize();
    for (const auto& provider : std::as_const(_providers)) {
        // Lies inside the loop, so that an exception ends only this provider's turn; IsEnabled is
        // covered as well.
        try {
            if (provider->IsEnabled()) {
                provider->Track(analyticsEvent);
            }
        } catch (const std::exception& exception) {
            Log::Warning(u"[Analytics] Provider '%1' failed: %2"_s.arg(provider->ProviderName(),
                                                                       QString::fromUtf8(exception.what())));
        }
    }
}

QString AnalyticsService::FormatParameters(const AnalyticsEvent& analyticsEvent) {
    QStringList parts;
    // Nothing is escaped, so a value that contains a comma reads like two entries: the text is for
    // people, not for parsing. No parameters give an empty text.
    for (const auto& [key, value] : analyticsEvent.parameters) {
        parts.append(key + u'=' + value);
    }
    return parts.join(u", ");
}
