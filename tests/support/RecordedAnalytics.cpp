/*
 * Hooks a provider into the analytics service and turns each tracked event into one line of text.
 * The recorder shares ownership of the provider, so the lines can still be read after the service
 * is gone.
 */
#include "support/RecordedAnalytics.h"

#include "foundation/analytics/AnalyticsService.h"

struct RecordedAnalytics::Provider final : IAnalyticsProvider {
    QString ProviderName() const override { return u"Recorded"_s; }
    bool IsEnabled() const override { return true; }
    void Initialize() override {}
    void Track(const AnalyticsEvent& analyticsEvent) override {
        // An event without parameters would leave a space after its name, which trimmed() takes
        // off.
        lines.append((analyticsEvent.name + u' ' + AnalyticsService::FormatParameters(analyticsEvent)).trimmed());
    }

    QStringList lines;
};

RecordedAnalytics::RecordedAnalytics() : _provider(std::make_shared<Provider>()) {
    // A service that a test has already registered is kept, with its other providers, and only
    // joined.
    if (!ServiceLocator::IsRegistered<AnalyticsService>()) {
        ServiceLocator::Register(std::make_unique<AnalyticsService>());
    }
    ServiceLocator::Find<AnalyticsService>().RegisterProvider(_provider);
}

QStringList RecordedAnalytics::All() const {
    return _provider->lines;
}

QStringList RecordedAnalytics::Named(const QString& name) const {
    QStringList lines = All();
    // Compares the whole first word, so "shop" doesn't find "shop_open".
    lines.removeIf([&name](const QString& line) { return line.section(u' ', 0, 0) != name; });
    return lines;
}

void RecordedAnalytics::Clear() {
    _provider->lines.clear();
}
