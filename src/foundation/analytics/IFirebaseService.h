#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"

#include <QString>

/// The wrapper around the messaging service. Without one, nothing is reported to Firebase and no push is registered.
class IFirebaseService : public IService {
public:
    /// Ends when the service's start has finished, with whether it became ready.
    virtual Task<bool> Initialization() = 0;
    virtual bool IsReady() const = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual void RegisterPushForCurrentUser(bool freshLogin) = 0;
};
