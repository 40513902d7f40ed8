/*
 * Runs the button's callback before it closes the popup, the reverse of ConfirmPopup's confirm
 * order.
 */
#include "ui/popups/AlertPopup.h"

#include "platform/core/Log.h"
#include "ui/popups/PopupManager.h"

AlertPopup* AlertPopup::Show(const QString& message, Action<> onConfirm) {
    return PopupManager::Show<AlertPopup>(message, OkayText, std::move(onConfirm));
}

void AlertPopup::Setup(const QString& message, const QString& confirmButtonText, Action<> onConfirm) {
    _message = message;
    _buttonText = confirmButtonText;
    _onConfirm = std::move(onConfirm);
    emit changed();
}

void AlertPopup::OnOkayClicked() {
    // This popup is still on the stack here, so a popup that the callback opens lands above it.
    Log::Isolate(_onConfirm);
    Close();
}
