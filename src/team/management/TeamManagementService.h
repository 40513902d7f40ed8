#pragma once

#include "foundation/analytics/AnalyticsEvent.h"
#include "foundation/http/CachedDocument.h"
#include "foundation/services/ServiceLocator.h"
#include "team/formation/TeamFormationSetupDto.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/training/TeamTrainingDto.h"

/// Reads and changes how the coach runs the team, and keeps the server's four documents about it.
/// A callback gets the cached document itself, never null, and at once when it is already there.
class TeamManagementService final : public IService {
public:
    void GetTeamManagementPage(const QString& teamInstanceID, SharedCallback<TeamManagementPageDto> callback,
                               FailureCallback onFailure);
    void GetTeamManagementPolicy(const QString& teamInstanceID, SharedCallback<TeamManagementPolicyDto> callback,
                                 FailureCallback onFailure);
    void GetTeamFormationSetup(const QString& teamInstanceID, SharedCallback<TeamFormationSetupDto> callback,
                               FailureCallback onFailure);
    void GetTeamTraining(const QString& teamInstanceID, SharedCallback<TeamTrainingDto> callback,
                         FailureCallback onFailure);

    /// Empty while no policy is cached.
    QString CachedTacklingStyle(const QString& teamInstanceID) const;

    void UpdateTeamTactics(const QString& teamInstanceID, const QString& tactics, bool spendPaid,
                           SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);
    void UpdateTeamPlaystyle(const QString& teamInstanceID, const QString& playstyle, bool spendPaid,
                             SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);
    void UpdateTeamTacklingStyle(const QString& teamInstanceID, const QString& tacklingStyle, bool spendPaid,
                                 SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);

    void ApplyTeamFormationSetup(const QString& teamInstanceID, const QString& formationId, bool spendPaid,
                                 const TeamFormationRoster& roster, SharedCallback<TeamFormationSetupDto> callback,
                                 FailureCallback onFailure);
    void UnlockTeamFormation(const QString& teamInstanceID, const QString& formationId,
                             SharedCallback<TeamFormationSetupDto> callback, FailureCallback onFailure);

    void StartTeamTraining(const QString& teamInstanceID, const QString& category, const QString& playerInstanceId,
                           SharedCallback<TeamTrainingDto> callback, FailureCallback onFailure);
    void CompleteTeamTraining(const QString& teamInstanceID, const QString& category, bool instantFinish,
                              SharedCallback<TeamTrainingDto> callback, FailureCallback onFailure);

    void InvalidateTeamManagement();
    void InvalidateTeamManagementPage() { _teamManagementPage.Invalidate(); }
    void InvalidateTeamFormationSetup() { _teamFormationSetup.Invalidate(); }
    void InvalidateTeamTraining() { _teamTraining.Invalidate(); }

private:
    /// What follows from a change of tactics, play style or tackling.
    struct SettingEffects {
        QString TeamManagementPageDto::* pageField;
        QString value;
        AnalyticsEvent analyticsEvent;
        QString itemType;
        QString itemId;
    };

    template <class Document>
    void Change(CachedDocument<Document>& cache, const QString& teamInstanceID, const ApiCall& call,
                std::type_identity_t<SharedCallback<Document>> onChanged, FailureCallback onFailure);

    void ChangeSetting(const QString& teamInstanceID, const ApiCall& call, const SettingEffects& effects,
                       SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);
    void UpdateCachedPageFromTraining(const QString& teamInstanceID, const TeamTrainingDto& training);

    /// The cached slot of that category or player; an empty one when there is none.
    TrainingSlotView FindTrainingSlot(const QString& teamInstanceID, const QString& category,
                                      const QString& playerInstanceId = {}) const;
    void TrackTrainingStarted(const QString& teamInstanceID, const QString& category,
                              const QString& playerInstanceId) const;
    ContextualOfferRequest TrainingShortfall(const QString& teamInstanceID, const QString& category) const;
    void UpdateWalletBalance(const std::optional<WalletDto>& wallet, const QString& itemType = {},
                             const QString& itemId = {});

    CachedDocument<TeamManagementPageDto> _teamManagementPage;
    CachedDocument<TeamManagementPolicyDto> _teamManagementPolicy{
        [this](const TeamManagementPolicyDto& policy) { UpdateWalletBalance(policy.wallet); }};
    CachedDocument<TeamFormationSetupDto> _teamFormationSetup{
        [this](const TeamFormationSetupDto& setup) { UpdateWalletBalance(setup.wallet); }};
    // Only a completed training applies a training document's wallet.
    CachedDocument<TeamTrainingDto> _teamTraining;
};
