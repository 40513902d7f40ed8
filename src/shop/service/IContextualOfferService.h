#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"

/// What the shop asks of the offers feature's contextual offers. It may not be registered.
class IContextualOfferService : public IService {
public:
    /// The package was bought: its offers go for the rest of the run.
    virtual void HidePurchased(const QString& packageCode) = 0;
    /// Reads the active offers again, or joins the read under way. Nobody waits for it.
    virtual Task<> RefreshActiveAsync() = 0;
};
