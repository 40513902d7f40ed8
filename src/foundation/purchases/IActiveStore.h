#pragma once

#include "foundation/purchases/IapStore.h"
#include "foundation/services/ServiceLocator.h"

/// The purchase service, as far as the lower folders need it.
class IActiveStore : public IService {
public:
    virtual IapStore ActiveStore() const = 0;
};
