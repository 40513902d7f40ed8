/*
 * Hands the player's answer to the OnConfirm or OnCancel callback that the opener has set.
 */
#include "ui/popups/ConfirmPopup.h"

#include "platform/core/Log.h"

void ConfirmPopup::Setup(const QString& message, const QString& confirmText, const QString& cancelText) {
    _message = message;
    _confirmText = confirmText;
    _cancelText = cancelText;
    emit changed();
}

void ConfirmPopup::OnConfirmClicked() {
    // Close takes the popup off the stack at once but only queues its deletion, so OnConfirm can
    // still be read below.
    Close();
    Log::Isolate(OnConfirm);
}

void ConfirmPopup::OnCancelClicked() {
    Log::Isolate(OnCancel);
    Close();
}
