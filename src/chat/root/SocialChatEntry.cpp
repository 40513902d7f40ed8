#include "chat/root/SocialChatEntry.h"

#include "chat/root/SocialBootstrap.h"

namespace {

constexpr TimeSpan RefreshInterval = 30s;

SocialBootstrap* Bootstrap() {
    return ServiceLocator::TryFind<SocialBootstrap>();
}

void RefreshUnread() {
    if (const SocialBootstrap* bootstrap = Bootstrap()) {
        bootstrap->RefreshUnread();
    }
}

} // namespace

SocialChatEntry::SocialChatEntry() {
    if (SocialBootstrap* bootstrap = Bootstrap()) {
        connect(bootstrap, &SocialBootstrap::sessionChanged, this, &SocialChatEntry::Bind);
    }
    Bind();
    _refresh.Every(RefreshInterval, &RefreshUnread);
}

void SocialChatEntry::OpenChat() const {
    if (const SocialBootstrap* bootstrap = Bootstrap()) {
        bootstrap->OpenChat();
    }
}

void SocialChatEntry::Bind() {
    disconnect(_rendering);
    const SocialBootstrap* bootstrap = Bootstrap();
    _notifications = bootstrap ? bootstrap->NotificationState() : nullptr;
    if (_notifications) {
        _rendering = connect(_notifications, &ChatNotificationState::changed, this, &SocialChatEntry::Render);
    }
    Render();
    RefreshUnread();
}

void SocialChatEntry::Render() {
    _count = _notifications ? _notifications->UnreadCount() : 0;
    emit rendered();
}
