/*
 * Fills the popup's fields for its two looks and runs the button's action before closing.
 */
#include "shop/result/PurchaseResultPopup.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

void PurchaseResultPopup::Setup(bool success, const QString& detail, const QString& message,
                                const QString& confirmButtonText, Action<> onConfirm) {
    _success = success;
    _detail = detail;
    _message = message;
    _buttonText = confirmButtonText;
    _isRewardSummary = false;
    OnConfirm = std::move(onConfirm);
    emit changed();
}

void PurchaseResultPopup::SetupRewardSummary(const QString& summary) {
    Setup(true, u"کد هدیه ثبت شد!"_s, summary, u"عالیه!"_s);
    // Setup clears this flag, so it is set afterwards and announced with a second signal. No
    // confirm action is passed, so OnConfirm is left empty.
    _isRewardSummary = true;
    emit changed();
}

void PurchaseResultPopup::OnOkayClicked() {
    Log::Isolate(OnConfirm);
    Close();
}
