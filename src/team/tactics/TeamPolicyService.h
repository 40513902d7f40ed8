#pragma once

#include "foundation/analytics/AnalyticsEvent.h"
#include "foundation/events/EventSubscription.h"
#include "foundation/http/CachedDocument.h"
#include "foundation/services/ServiceLocator.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/management/TeamManagementPolicyDto.h"

/// Reads what a change of the team's settings costs, and changes tactics, play style and tackling.
/// A callback gets the cached policy itself, never null, and at once when it is already there.
class TeamPolicyService final : public IService {
public:
    TeamPolicyService();

    void GetTeamManagementPolicy(const QString& teamInstanceId, SharedCallback<TeamManagementPolicyDto> callback,
                                 FailureCallback onFailure);

    /// Empty while no policy is cached.
    QString CachedTacklingStyle(const QString& teamInstanceId) const;

    void UpdateTeamTactics(const QString& teamInstanceId, const QString& tactics, bool spendPaid,
                           SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);
    void UpdateTeamPlaystyle(const QString& teamInstanceId, const QString& playstyle, bool spendPaid,
                             SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);
    void UpdateTeamTacklingStyle(const QString& teamInstanceId, const QString& tacklingStyle, bool spendPaid,
                                 SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);

private:
    /// What follows from a change of tactics, play style or tackling.
    struct SettingEffects {
        QString TeamManagementPageDto::* pageField;
        QString value;
        AnalyticsEvent analyticsEvent;
        QString itemType;
        QString itemId;
    };

    void ChangeSetting(const QString& teamInstanceId, const ApiCall& call, const SettingEffects& effects,
                       SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);

    CachedDocument<TeamManagementPolicyDto> _policy;
    EventSubscription _events;
};
