#pragma once

#include "startup/BuildSettings.h"

/// Has each folder register its services, its pages and the seams that it fills, the lowest first: a service may
/// look up those of the folders below its own while it is being built, and a feature fills what a lower one offers.
void RegisterServices(const BuildSettings& settings);
