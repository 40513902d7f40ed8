#pragma once

#include "foundation/events/EventSubscription.h"

/// Reads the balances from the server again after each change whose outcome is unknown, as it may have spent or
/// earned.
class WalletReload final : public IService {
public:
    WalletReload();

private:
    EventSubscription _events;
};
