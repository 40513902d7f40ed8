#pragma once

#include "startup/BuildSettings.h"

/// Builds every long-lived service and hands it to the ServiceLocator.
void RegisterServices(const BuildSettings& settings);
