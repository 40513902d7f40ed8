#include "chat/window/SocialPopup.h"

#include "chat/connection/ChatConnection.h"

SocialPopup::SocialPopup() = default;

SocialPopup::~SocialPopup() = default;

void SocialPopup::Setup(SocialApiClient& client, const QString& baseUrl) {
    _api = &client;
    _apiBase = baseUrl;
}

void SocialPopup::ShowRooms() {}

void SocialPopup::Page(Pages, bool) {}

void SocialPopup::Back() {}

Task<> SocialPopup::LoadRooms(QPointer<SocialPopup>, bool) {
    co_return;
}

void SocialPopup::RenderRooms() {}

void SocialPopup::FilterRooms(bool) {}

void SocialPopup::OnMoreRoomsClicked() {}

void SocialPopup::OnRoomClicked(int) {}

bool SocialPopup::Current(int) const {
    return false;
}

bool SocialPopup::SamePlayer() const {
    return false;
}

void SocialPopup::Failure(const std::exception_ptr&, Action<>) {}

void SocialPopup::SetEmpty(bool, const QString&) {}

SocialRoomRow SocialRoomRow::Of(const RoomDto&) {
    return {};
}
