/*
 * Builds the window from QML, puts the tutorial overlay and the splash scene on its layers, and
 * later swaps the splash for the menu. The window's state and focus are passed on to Application,
 * and Escape goes to the current popups. Scenes are owned here one at a time, and they are torn
 * down before the services that they use.
 */
#include "startup/Game.h"

#include "foundation/config/PackageId.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "startup/menu/MenuScene.h"
#include "startup/splash/SplashController.h"
#include "ui/tutorial/TutorialOverlay.h"

#include <QIcon>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QShortcut>

#include <stdexcept>

Game::Game(BuildSettings settings)
    : _billing(settings.apiBaseUrl, PackageId),
      _messagingApp(settings.messagingAppId),
      _messaging(settings.apiBaseUrl) {
    Application::Instance()->SetVersionCode(settings.versionCode);
    CreateWindow();
    _tutorialOverlay = std::make_unique<TutorialOverlay>(Layer("overlayLayer"));
    // The settings are moved away last; the members and the version code have taken what they need
    // by then.
    _scene = std::make_unique<SplashController>(Layer("sceneLayer"), std::move(settings));
    _window->show();
}

Game::~Game() {
    // Flows are cancelled while the scene and the services still exist. The scene goes next, and
    // the services only after it, since its parts may still look them up.
    Application::Instance()->CancelFlows();
    _scene.reset();
    ServiceLocator::Clear();
}

void Game::LoadScene(const QString& name) {
    if (name != Menu) {
        Log::Error(u"[Game] There is no scene "_s + name);
        return;
    }
    const auto load = [this] {
        // Emptied first: a plain assignment would build the menu while the splash and its popups
        // still existed.
        _scene.reset();
        _scene = std::make_unique<MenuScene>(Layer("sceneLayer"));
        _sceneName = Menu;
        connect(
            _window.get(), &QQuickWindow::frameSwapped, this, [] { Log::Info(u"[Game] The menu is on screen"_s); },
            Qt::SingleShotConnection);
    };
    // Queued, because the splash asks for the menu from within its own coroutine, and replacing
    // the scene on the spot would destroy the caller while it runs.
    QMetaObject::invokeMethod(this, load, Qt::QueuedConnection);
}

void Game::CreateWindow() {
    _engine.addImportPath(u":/"_s);
    QQmlComponent component(&_engine, QUrl(u"qrc:/Kickvale/Startup/GameWindow.qml"_s));
    // The toasts are passed as an initial property, so bindings find them from the start.
    _window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"toasts"_s, QVariant::fromValue(&_toasts)}})));
    if (!_window) {
        throw std::runtime_error(component.errorString().trimmed().toStdString());
    }
    _pacer = std::make_unique<FramePacer>(*_window);
    _window->setIcon(QIcon(u":/Kickvale/Ui/app-icon.svg"_s));
    // The window is the shortcut's parent and deletes it.
    new QShortcut(Qt::Key_Escape, _window.get(), [] { PopupManager::Instance()->OnBackKey(); });
    connect(_window.get(), &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { Application::Instance()->SetInBackground(state == Qt::WindowMinimized); });
    // A desktop's window stays on screen behind another one, so its focus tells whether the coach is looking.
    connect(_window.get(), &QWindow::activeChanged, this,
            [this] { Application::Instance()->SetFocused(_window->isActive()); });
}

QQuickItem* Game::Layer(const char* name) const {
    return _window->property(name).value<QQuickItem*>();
}
