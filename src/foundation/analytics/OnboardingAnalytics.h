#pragma once

#include <QString>

/// The funnel of a first run. Each report is sent once per installation.
namespace OnboardingAnalytics {

void AppLaunch();
void Registration(const QString& method, bool success);
void TutorialStart(const QString& sequenceId);
void TutorialStep(const QString& sequenceId, int stepNumber);
void TutorialComplete(const QString& sequenceId);

} // namespace OnboardingAnalytics
