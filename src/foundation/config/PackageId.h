#pragma once

#include "platform/core/Strings.h"

/// The name under which the stores know the game.
inline constexpr auto PackageId = "com.orvanta.kickvale"_L1;
