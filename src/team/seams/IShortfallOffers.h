#pragma once

#include "foundation/football/ContextualOfferRequest.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"

/// Offers the coach what he lacked for a paid action. It may not be registered, and nobody waits for it.
class IShortfallOffers : public IService {
public:
    /// `playerName` goes into the offer's text; it is empty when the action concerned no single footballer.
    virtual Task<> ActivateAndShowAsync(ContextualOfferRequest context, QString playerName) = 0;
};
