#pragma once

#include "foundation/events/EventService.h"

// These carry nothing: a listener reads the new state from the key store.

struct WalletChangedEvent : IEvent {};
struct DisplayNameChangedEvent : IEvent {};
struct AvatarChangedEvent : IEvent {};
struct ProgressionChangedEvent : IEvent {};
/// League matches have been paid, which has moved the cups and the level on the server too.
struct MatchesPaidEvent : IEvent {};
/// A change failed where the server may have made it all the same, so whatever it could have changed is read again.
struct UnknownOutcomeEvent : IEvent {};
