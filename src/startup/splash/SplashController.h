#pragma once

#include "foundation/http/Api.h"
#include "startup/BuildSettings.h"
#include "startup/Scene.h"
#include "startup/splash/StartupAnswers.h"

/// The start-up scene: builds the services, signs in, loads what the menu needs, and then loads the menu.
class SplashController final : public Scene {
public:
    SplashController(QQuickItem* layer, BuildSettings settings);

private:
    Task<> RunAsync();
    Task<> SignInAsGuestAsync();
    Task<> InitializePlatformServicesAsync();
    Task<> LoadProfileAsync();
    Task<> LoadGameConfigAsync();
    Task<> CheckForUpdateAsync();
    Task<> LoadTeamStatusAsync();

    /// Repeats a request, each time the player agrees, until it is answered with status 200 and a body that reads.
    /// A large body is read on a worker, so `read` touches nothing but the text.
    template <class Answer>
    Task<Answer> RequestAsync(float progress, QString message, ApiCall call, Answer (*read)(const QString&));

    void ReportStartupStep(const QString& step) const;

    const BuildSettings _settings;
    std::optional<UpdateInfo> _pendingUpdate;
    bool _isNewPlayer = false;
    bool _reportStartupFunnel = false;
    QString _activeTag;
    std::unique_ptr<QQuickItem> _view;
};
