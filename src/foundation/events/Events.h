#pragma once

#include "foundation/events/EventService.h"

// These carry nothing: a listener reads the new state from the key store.

struct WalletChangedEvent : IEvent {};
struct DisplayNameChangedEvent : IEvent {};
struct AvatarChangedEvent : IEvent {};
