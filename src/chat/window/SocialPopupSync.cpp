#include "chat/connection/ChatConnection.h"
#include "chat/window/SocialPopup.h"

void SocialPopup::OpenRoomById(const QString&) {}

Task<> SocialPopup::OpenRoom(QPointer<SocialPopup>, std::shared_ptr<RoomDto>, bool) {
    co_return;
}

Task<> SocialPopup::FindRoom(QPointer<SocialPopup>, QString) {
    co_return;
}

void SocialPopup::EnsureConnection() {}

void SocialPopup::OnChatEvent(const ChatEventDto&) {}

void SocialPopup::OnWatermark(const QString&, qint64) {}

void SocialPopup::OnAuthenticationChanged(bool) {}

void SocialPopup::OnServerError(const QString&) {}

Task<> SocialPopup::Replay(QPointer<SocialPopup>) {
    co_return;
}

Task<> SocialPopup::ResetSnapshot(QPointer<SocialPopup>) {
    co_return;
}

Task<> SocialPopup::LoadOlder(QPointer<SocialPopup>) {
    co_return;
}

void SocialPopup::ReturnToLatest() {}

Task<> SocialPopup::MarkRead(QPointer<SocialPopup>) {
    co_return;
}

Task<> SocialPopup::RefreshCapabilities(QPointer<SocialPopup>, bool) {
    co_return;
}

Task<> SocialPopup::Reconnect(QPointer<SocialPopup>) {
    co_return;
}

bool SocialPopup::CanWrite() const {
    return false;
}

std::shared_ptr<ChatRoomState> SocialPopup::StateFor(const QString&) {
    return {};
}

void SocialPopup::ResetKeepingPending(ChatRoomState&, const ItemsDto<MessageDto>&) {}

void SocialPopup::OnBackgroundChanged(bool) {}

void SocialPopup::OnPause() {
    SocialModal::OnPause();
}

void SocialPopup::OnResume() {
    SocialModal::OnResume();
}

void SocialPopup::TryMarkRead() {}

void SocialPopup::RefreshWhenInFront() {}

void SocialPopup::OnClosing() {}

void SocialPopup::FrameStep() {}

void SocialPopup::CheckPlayer() {}
