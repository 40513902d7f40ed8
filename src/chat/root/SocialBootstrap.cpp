#include "chat/root/SocialBootstrap.h"

#include "chat/root/ISocialWindow.h"

void SocialBootstrap::Initialize(HttpManager& http, const QString& apiBaseUrl) {
    DisposeCurrent();
    _current = std::make_unique<SocialSession>(http, apiBaseUrl, [this] { Shutdown(); });
    emit sessionChanged();
}

// Its subscribers hear of a live session's end twice, once from the disposal.
void SocialBootstrap::Shutdown() {
    DisposeCurrent();
    emit sessionChanged();
}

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
