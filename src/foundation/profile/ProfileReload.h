#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/services/ServiceLocator.h"

struct PlayerProgressionDto;

/// Reads the profile again where the server has moved it on without saying so: the balances and the display name after
/// each change whose outcome is unknown, and the cups and the level once league matches have been paid, as that answer
/// has the wallet alone.
class ProfileReload final : public IService {
public:
    ProfileReload();

    /// The cups, the level and the experience.
    static void StoreProgression(const PlayerProgressionDto& progression);

private:
    void Reload();

    EventSubscription _events;
};
