/*
 * Fills the update dialog and passes its two buttons on to the callbacks; only the later button
 * closes it.
 */
#include "startup/splash/UpdatePopup.h"

void UpdatePopup::Setup(const QString& message, bool forced, const QString& updateText, const QString& laterText) {
    _message = message;
    _isForced = forced;
    _updateText = updateText;
    _laterText = laterText;
    emit changed();
}

void UpdatePopup::HandleUpdateClick() const {
    OnUpdate();
}

void UpdatePopup::HandleLaterClick() {
    Close();
    OnLater();
}
