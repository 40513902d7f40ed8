/*
 * Shows the settings popup through the PopupManager and keeps no state.
 */
#include "account/settings/SettingsScreens.h"

#include "account/settings/SettingsPopup.h"
#include "ui/popups/PopupManager.h"

void SettingsScreens::ShowSettingsPopup() {
    PopupManager::Show<SettingsPopup>();
}
