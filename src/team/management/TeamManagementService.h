#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/http/CachedDocument.h"
#include "foundation/services/ServiceLocator.h"
#include "team/management/TeamManagementPageDto.h"

/// Reads the team management hub. A callback gets the cached document itself, never null, and at once when it is
/// already there. The services of the hub's topics write what they change into the held copy.
class TeamManagementService final : public IService {
public:
    TeamManagementService();

    void GetTeamManagementPage(const QString& teamInstanceId, SharedCallback<TeamManagementPageDto> callback,
                               FailureCallback onFailure);

    /// Null while none is held.
    std::shared_ptr<TeamManagementPageDto> CachedPage(const QString& teamInstanceId) const {
        return _teamManagementPage.Held(teamInstanceId);
    }

    void InvalidateTeamManagementPage() { _teamManagementPage.Invalidate(); }

private:
    CachedDocument<TeamManagementPageDto> _teamManagementPage;
    EventSubscription _events;
};
