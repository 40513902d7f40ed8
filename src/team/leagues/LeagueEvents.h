#pragma once

#include "foundation/events/EventService.h"

struct TeamStatusChangedEvent : IEvent {};
struct ContractAcceptedEvent : IEvent {};

/// The player closed the end-of-season message.
struct LeagueFinishedEvent : IEvent {};
