#pragma once

#include "foundation/events/EventSubscription.h"
#include "platform/async/Task.h"

/// Asks for a rating after a win that was watched to its end: ever more rarely, and never once the player has rated.
class RateAppService final : public IService {
public:
    RateAppService();

    bool IsEligible() const;
    void MarkRated(int stars);

private:
    Task<> TryShowPrompt() const;

    EventSubscription _events;
};
