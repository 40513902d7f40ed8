#include "foundation/analytics/AnalyticsService.h"

#include "platform/core/Log.h"

AnalyticsService::AnalyticsService(const AnalyticsConfig&) {
    Initialize();
}

void AnalyticsService::RegisterProvider(const std::shared_ptr<IAnalyticsProvider>& provider) {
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
    _initialized = true;
}

void AnalyticsService::Track(const AnalyticsEvent& analyticsEvent) {
    Initialize();
    for (const auto& provider : std::as_const(_providers)) {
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
    for (const auto& [key, value] : analyticsEvent.parameters) {
        parts.append(key + u'=' + value);
    }
    return parts.join(u", ");
}
