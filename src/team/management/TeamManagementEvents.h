#pragma once

#include "foundation/events/EventService.h"

/// The team's players or standing changed elsewhere: every document about how the team is run is stale.
struct TeamManagementChangedEvent : IEvent {};
