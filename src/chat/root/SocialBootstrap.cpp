#include "chat/root/SocialBootstrap.h"

#include "chat/reports/SocialReportPopup.h"
#include "chat/root/ISocialWindow.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/core/Guid.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/SceneManager.h"

namespace {

const QString ChatScreen = u"league_chat"_s;

} // namespace

void SocialBootstrap::Initialize(HttpManager& http, const QString& apiBaseUrl) {
    DisposeCurrent();
    _current =
        std::make_unique<SocialSession>(http, apiBaseUrl, [this] { Shutdown(); }, [this] { TryOpenPendingRoom(); });
    emit sessionChanged();
}

// Its subscribers hear of a live session's end twice, once from the disposal.
void SocialBootstrap::Shutdown() {
    DisposeCurrent();
    _pendingRoom.clear();
    _pendingPlayer.clear();
    emit sessionChanged();
}

// The room of an opened push outlives it.
void SocialBootstrap::DisposeCurrent() {
    if (const std::unique_ptr<SocialSession> ending = std::move(_current)) {
        ending->Dispose([this] { emit sessionChanged(); });
    }
}

void SocialBootstrap::RefreshUnread() const {
    if (ChatNotificationState* state = NotificationState()) {
        Start(state->RefreshUnreadAsync());
    }
}

void SocialBootstrap::OpenChat() const {
    if (ISocialConversation* window = _current ? _current->GetConversation() : nullptr) {
        window->ShowRooms();
    }
}

void SocialBootstrap::OpenRoom(const QString& roomId) const {
    if (ISocialConversation* window = _current ? _current->GetConversation() : nullptr) {
        window->OpenRoomById(roomId);
    }
}

void SocialBootstrap::ReportUser(const QString& playerId) const {
    if (_current) {
        _current->OpenReport(SocialReportPopup::UserKind, playerId, std::nullopt);
    }
}

void SocialBootstrap::ReportMessage(const QString& messageId, int version) const {
    if (_current) {
        _current->OpenReport(SocialReportPopup::MessageKind, messageId, version);
    }
}

bool SocialBootstrap::IsChatPush(const QMap<QString, QString>& data, QString& room) {
    room.clear();
    if (data.value(u"screen"_s) != ChatScreen || data.value(u"type"_s) != ChatScreen || !data.contains(u"room_id"_s) ||
        !IsGuid(data.value(u"room_id"_s))) {
        return false;
    }
    room = data.value(u"room_id"_s);
    return true;
}

void SocialBootstrap::ReceivePush(const QMap<QString, QString>& data, bool opened) {
    QString room;
    if (!IsChatPush(data, room)) {
        return;
    }
    RefreshUnread();
    if (!opened) {
        return;
    }
    _pendingRoom = room;
    _pendingPlayer = DataManager::Get<PlayerId>();
    // Without a session the room waits for the start-up, which begins one and loads the menu.
    SceneManager* scenes = SceneManager::Instance();
    if (_current && scenes && scenes->ActiveScene() != SceneManager::Menu) {
        scenes->LoadScene(SceneManager::Menu);
    }
}

void SocialBootstrap::TryOpenPendingRoom() {
    const SceneManager* scenes = SceneManager::Instance();
    if (!_current || _pendingRoom.isEmpty() || !scenes || scenes->ActiveScene() != SceneManager::Menu ||
        !PopupManager::Instance()) {
        return;
    }
    if (!_pendingPlayer.isEmpty() && _pendingPlayer != DataManager::Get<PlayerId>()) {
        // The push belonged to another account.
        _pendingRoom.clear();
        return;
    }
    OpenRoom(std::exchange(_pendingRoom, {}));
}
