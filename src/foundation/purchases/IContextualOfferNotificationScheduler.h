#pragma once

#include "foundation/services/ServiceLocator.h"

/// The offers' local notifications, as far as a verified purchase changes them. It may not be registered.
class IContextualOfferNotificationScheduler : public IService {
public:
    /// Forgets the notifications due within the offers' cool-down after a purchase: an offer so soon would jar.
    virtual void CancelWithinPurchaseCooldown() = 0;
};
