/*
 * Builds the first-run events and hands each to AnalyticsOnce with a key that decides what counts
 * as a repeat. Launch and registration use the event's name alone, so later values make no
 * difference. The tutorial events add their values, so each sequence and step is reported in its
 * own right.
 */
#include "foundation/analytics/OnboardingAnalytics.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/config/AppVersion.h"
#include "platform/net/Reachability.h"

namespace {

constexpr int EditorVersionCode = 2;

QString ResolveNetworkType() {
    switch (CurrentReachability()) {
    case Reachability::CarrierNetwork:
        return u"cellular"_s;
    case Reachability::LocalNetwork:
        return u"wifi"_s;
    case Reachability::None:
        break;
    }
    return u"none"_s;
}

void TrackOnce(const AnalyticsEvent& analyticsEvent) {
    AnalyticsOnce::Track(analyticsEvent.name, analyticsEvent);
}

/// The key is the event's name and its values, as in "tutorial_step:intro:3".
void TrackOncePerSequence(const QString& sequenceId, const AnalyticsEvent& analyticsEvent) {
    // Without an id, the steps of different sequences would share their keys.
    if (sequenceId.isEmpty()) {
        return;
    }
    // The key follows the order of the event's parameters. Adding, removing or reordering one
    // changes the key, and a device that had already sent the report would send it again.
    QString key = analyticsEvent.name;
    for (const AnalyticsEvent::Parameter& parameter : analyticsEvent.parameters) {
        key += u':' + parameter.value;
    }
    AnalyticsOnce::Track(key, analyticsEvent);
}

} // namespace

void OnboardingAnalytics::AppLaunch() {
    // The arguments are worked out on each call, even when the launch was reported before.
    TrackOnce(AnalyticsEvents::AppLaunch(AppVersion::GetVersionCode(EditorVersionCode), ResolveNetworkType()));
}

void OnboardingAnalytics::Registration(const QString& method, bool success) {
    TrackOnce(AnalyticsEvents::Registration(method, success ? u"success"_s : u"fail"_s));
}

void OnboardingAnalytics::TutorialStart(const QString& sequenceId) {
    TrackOncePerSequence(sequenceId, AnalyticsEvents::TutorialStart(sequenceId));
}

void OnboardingAnalytics::TutorialStep(const QString& sequenceId, int stepNumber) {
    TrackOncePerSequence(sequenceId, AnalyticsEvents::TutorialStep(sequenceId, stepNumber));
}

void OnboardingAnalytics::TutorialComplete(const QString& sequenceId) {
    TrackOncePerSequence(sequenceId, AnalyticsEvents::TutorialComplete(sequenceId));
}
