#pragma once

#include "ui/menu/ISettingsScreens.h"

/// Opens the settings from the menu header.
class SettingsScreens final : public ISettingsScreens {
public:
    void ShowSettingsPopup() override;
};
