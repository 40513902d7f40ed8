#include "chat/window/SocialPopup.h"

void SocialPopup::UpdateComposer() {}

void SocialPopup::ClearContext() {}

void SocialPopup::CancelContext() {}

void SocialPopup::SaveDraft() {}

void SocialPopup::Reply(const MessageDto&) {}

void SocialPopup::Edit(const MessageDto&) {}

void SocialPopup::Actions(const MessageDto&) {}

void SocialPopup::OnComposerEdited(const QString&) {}

void SocialPopup::OnSendClicked() {}

Task<> SocialPopup::Send(QPointer<SocialPopup>) {
    co_return;
}

bool SocialPopup::Queue(const MessageDto&, ChatRoomState&) {
    return false;
}

Task<> SocialPopup::RetrySend(QPointer<SocialPopup>, MessageDto, std::shared_ptr<ChatRoomState>) {
    co_return;
}

void SocialPopup::RestorePending(ChatRoomState&, const QString&) {}

void SocialPopup::RemoveConfirmedPending(ChatRoomState&, const QString&) {}

void SocialPopup::ConfirmDelete(const MessageDto&) {}

Task<> SocialPopup::Delete(QPointer<SocialPopup>, MessageDto) {
    co_return;
}

void SocialPopup::MutationFailure(const std::exception_ptr&, Action<>) {}

void SocialPopup::OpenQuote(const QString&) {}

Task<> SocialPopup::OpenQuoteAsync(QPointer<SocialPopup>, QString) {
    co_return;
}

void SocialPopup::OpenProfile(const QString&) {}
