/*
 * Finds or opens the one chat popup and closes it together with its dialogs; without a
 * PopupManager there is no window and nothing to close.
 */
#include "chat/window/SocialWindow.h"

#include "chat/reports/SocialReportPopup.h"
#include "chat/root/SocialSession.h"
#include "chat/widgets/SocialConfirmPopup.h"
#include "chat/widgets/SocialMessageActionsPopup.h"
#include "chat/widgets/SocialPurchasePopup.h"
#include "chat/window/SocialPopup.h"
#include "ui/popups/PopupManager.h"

namespace {

template <class Dialog>
void CloseEvery(PopupManager& popups) {
    // Looks the type up again after each close, so that several open dialogs of one type all go.
    while (auto* dialog = popups.GetPopup<Dialog>()) {
        popups.ClosePopup(dialog);
    }
}

} // namespace

ISocialConversation* SocialWindow::FindOrShow(SocialSession& session) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        return nullptr;
    }
    // A popup that is already closing is passed over, and a new one is shown instead.
    if (auto* open = popups->GetPopup<SocialPopup>(); open && !open->IsClosing()) {
        return open;
    }
    return PopupManager::Show<SocialPopup>(session.Api(), session.ApiBase());
}

void SocialWindow::CloseDialogs() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    // The dialogs go before the chat popup they were opened from.
    CloseEvery<SocialMessageActionsPopup>(*popups);
    CloseEvery<SocialPurchasePopup>(*popups);
    CloseEvery<SocialConfirmPopup>(*popups);
    CloseEvery<SocialReportPopup>(*popups);
    CloseEvery<SocialPopup>(*popups);
}
