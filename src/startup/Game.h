#pragma once

#include "platform/billing/BillingPlugin.h"
#include "platform/messaging/MessagingApp.h"
#include "platform/messaging/MessagingSdk.h"
#include "startup/BuildSettings.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/FramePacer.h"
#include "ui/screens/SceneManager.h"
#include "ui/screens/TemplateLoader.h"
#include "ui/toasts/ToastManager.h"

#include <QQmlEngine>

#include <memory>

class QQuickItem;
class QQuickWindow;
class Scene;
class TutorialOverlay;

/// The running game: its window, what outlives a change of scene, and the current scene. It needs a Platform.
class Game final : public QObject, public SceneManager {
public:
    explicit Game(BuildSettings settings);
    ~Game() override;

    QQuickWindow& Window() const { return *_window; }

    void LoadScene(const QString& name) override;
    QString ActiveScene() const override { return _sceneName; }

private:
    void CreateWindow();
    QQuickItem* Layer(const char* name) const;

    /// The store's billing on this device. It outlives the window, in which it draws its sheet.
    BillingPlugin _billing;
    /// The messaging services' client, whose channel is on the game server's machine, as the store's is.
    MessagingApp _messagingApp;
    MessagingSdk _messaging;
    AudioManager _audio;
    QQmlEngine _engine;
    TemplateLoader _templates{_engine};
    ToastManager _toasts;
    std::unique_ptr<FramePacer> _pacer; // Outlives the window, which may present a frame while it goes.
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<TutorialOverlay> _tutorialOverlay;
    std::unique_ptr<Scene> _scene;
    QString _sceneName = Splash;
};
