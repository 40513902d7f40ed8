/*
 * Closes whichever popup is on top of the stack, and logs the text typed in.
 */
#include "ui/developer/TestPopup.h"

#include "platform/core/Log.h"
#include "ui/popups/PopupManager.h"

void TestPopup::OnCloseClicked() {
    PopupManager::Instance()->CloseTopPopup();
}

void TestPopup::OnTestClicked(const QString& input) {
    Log::Info(u"Test button clicked with input: "_s + input);
}
