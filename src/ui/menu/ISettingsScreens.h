#pragma once

#include "foundation/services/ServiceLocator.h"

/// What the menu header asks of the settings screens. While none are registered, its settings button opens nothing.
class ISettingsScreens : public IService {
public:
    virtual void ShowSettingsPopup() = 0;
};
