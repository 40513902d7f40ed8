#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/http/CachedDocument.h"
#include "foundation/services/ServiceLocator.h"
#include "team/formation/TeamFormationSetupDto.h"

/// Reads and changes the team's formation and line-up.
/// A callback gets the cached setup itself, never null, and at once when it is already there.
class TeamLineupService final : public IService {
public:
    TeamLineupService();

    void GetTeamFormationSetup(const QString& teamInstanceId, SharedCallback<TeamFormationSetupDto> callback,
                               FailureCallback onFailure);
    void ApplyTeamFormationSetup(const QString& teamInstanceId, const QString& formationId, bool spendPaid,
                                 const TeamFormationRoster& roster, SharedCallback<TeamFormationSetupDto> callback,
                                 FailureCallback onFailure);
    void UnlockTeamFormation(const QString& teamInstanceId, const QString& formationId,
                             SharedCallback<TeamFormationSetupDto> callback, FailureCallback onFailure);

    void InvalidateTeamFormationSetup() { _setup.Invalidate(); }

private:
    CachedDocument<TeamFormationSetupDto> _setup;
    EventSubscription _events;
};
