/*
 * Stores the wait message and has the template read it again.
 */
#include "ui/popups/LoadingPopup.h"

void LoadingPopup::Setup(const QString& message) {
    _message = message;
    emit changed();
}
