#include "chat/window/SocialPopup.h"

void SocialPopup::RenderMessages(bool) {}

QString SocialPopup::MessageKey(const MessageDto&) {
    return {};
}

bool SocialPopup::AtBottom() const {
    return false;
}

const MessageDto* SocialPopup::ShownMessage(const QString&) const {
    return nullptr;
}

void SocialPopup::OnOlderClicked() {}

void SocialPopup::OnNewestClicked() {}

void SocialPopup::OnScrolled(qreal) {}

void SocialPopup::OnMessageClicked(const QString&) {}

void SocialPopup::ShowNewest(bool) {}

void SocialPopup::ScrollTo(qreal) {}
