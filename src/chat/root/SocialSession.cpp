#include "chat/root/SocialSession.h"

#include "chat/reports/SocialReportPopup.h"
#include "chat/root/ISocialWindow.h"
#include "chat/stickers/StickerAssetLoader.h"
#include "foundation/notifications/GeneralNotificationPreferences.h"
#include "foundation/notifications/NotificationService.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/core/Log.h"
#include "ui/popups/PopupManager.h"

SocialSession::SocialSession(HttpManager& http, const QString& apiBaseUrl, Action<> playerChanged, Action<> eachTick)
    : _api(std::make_shared<SocialApiClient>(http)), _apiBase(apiBaseUrl) {
    while (_apiBase.endsWith(u'/')) {
        _apiBase.chop(1);
    }
    StickerAssetLoader::SetApiBase(QUrl(_apiBase));
    const QString playerId = DataManager::Get<PlayerId>();
    _notifications = std::make_shared<ChatNotificationState>(
        _api, [playerId](bool enabled) { GeneralNotificationPreferences::Confirm(playerId, enabled); });
    Start(_notifications->LoadPreferencesAsync());
    _runner = std::make_unique<ChatNotificationRunner>(_notifications, playerId, std::move(playerChanged),
                                                       std::move(eachTick));
}

// The run ends: the player's scheduled notifications are meant to come while the game is closed, so they stay. Nothing
// more is sent, and late answers reach nobody.
SocialSession::~SocialSession() {
    if (!_disposed) {
        _notifications->Dispose();
        _api->Dispose();
    }
}

void SocialSession::Dispose(const Action<>& ended) {
    if (std::exchange(_disposed, true)) {
        return;
    }
    // Queued before the state is disposed, so that it still goes.
    const Completion<> endPresence = _notifications->SetForegroundAsync(false);
    _notifications->Dispose();
    NotificationService::SuspendAccount(_runner->PlayerId());
    _runner.reset();
    Start(EndApiSession(_api, endPresence));
    ended();
    if (auto* window = ServiceLocator::TryFind<ISocialWindow>(); window && PopupManager::Instance()) {
        window->CloseDialogs();
    }
}

// Nobody waits for it.
Task<> SocialSession::EndApiSession(std::shared_ptr<SocialApiClient> api, Completion<> endPresence) {
    try {
        co_await endPresence.Wait();
    } catch (const OperationCanceled&) {
        // The client goes all the same.
    }
    api->Dispose();
}

ISocialConversation* SocialSession::GetConversation() {
    if (_disposed) {
        return nullptr;
    }
    if (!PopupManager::Instance()) {
        Log::Warning(u"Social requires the Menu PopupManager."_s);
        return nullptr;
    }
    auto* window = ServiceLocator::TryFind<ISocialWindow>();
    return window ? window->FindOrShow(*this) : nullptr;
}

void SocialSession::OpenReport(const QString& kind, const QString& id, std::optional<int> version) {
    if (!_disposed && !id.isEmpty() && PopupManager::Instance()) {
        PopupManager::Show<SocialReportPopup>(*_api, kind, id, version);
    }
}
