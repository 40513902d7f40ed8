#pragma once

#include "foundation/analytics/AnalyticsEvent.h"
#include "foundation/events/EventSubscription.h"
#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/async/SharedTask.h"
#include "team/formation/TeamFormationSetupDto.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/training/TeamTrainingDto.h"

/// Reads and changes how the coach runs the team, and keeps the server's four documents about it.
/// A callback gets the cached document itself, never null, and at once when it is already there.
class TeamManagementService final : public IService {
public:
    using HubReader = std::function<Task<std::shared_ptr<TeamManagementPageDto>>(const QString& teamInstanceID)>;

    static Task<std::shared_ptr<TeamManagementPageDto>> ReadHub(const QString& teamInstanceID);

    explicit TeamManagementService(HubReader readHub = &ReadHub);

    /// Callers who ask while a read is under way share it. An answer that an invalidation overtook is read anew.
    void GetTeamManagementPage(const QString& teamInstanceID, SharedCallback<TeamManagementPageDto> callback,
                               FailureCallback onFailure);
    void GetTeamManagementPolicy(const QString& teamInstanceID, SharedCallback<TeamManagementPolicyDto> callback,
                                 FailureCallback onFailure);
    void GetTeamFormationSetup(const QString& teamInstanceID, SharedCallback<TeamFormationSetupDto> callback,
                               FailureCallback onFailure);
    void GetTeamTraining(const QString& teamInstanceID, SharedCallback<TeamTrainingDto> callback,
                         FailureCallback onFailure);

    /// Empty while no policy is cached.
    QString CachedTacklingStyle() const;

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
    void InvalidateTeamManagementPage();
    void InvalidateTeamFormationSetup() { _teamFormationSetup.reset(); }
    void InvalidateTeamTraining() { _teamTraining.reset(); }

private:
    /// A team, and the generation in which its hub page was asked for.
    using HubKey = std::pair<QString, int>;

    /// What follows from a change of tactics, play style or tackling.
    struct SettingEffects {
        QString TeamManagementPageDto::* pageField;
        QString value;
        AnalyticsEvent analyticsEvent;
        QString itemType;
        QString itemId;
    };

    Task<std::shared_ptr<TeamManagementPageDto>> JoinHubRead(const HubKey& key);

    template <class Document>
    void Read(std::shared_ptr<Document>& cache, const ApiCall& call, SharedCallback<Document> callback,
              FailureCallback onFailure);

    template <class Document>
    void Change(std::shared_ptr<Document>& cache, const ApiCall& call,
                std::type_identity_t<SharedCallback<Document>> onChanged, FailureCallback onFailure);

    void ChangeSetting(const ApiCall& call, const SettingEffects& effects,
                       SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure);
    void UpdateCachedPageFromTraining(const TeamTrainingDto& training);

    /// The cached slot of that category or player; an empty one when there is none.
    TrainingSlotView FindTrainingSlot(const QString& category, const QString& playerInstanceId = {}) const;
    void TrackTrainingStarted(const QString& category, const QString& playerInstanceId) const;
    ContextualOfferRequest TrainingShortfall(const QString& teamInstanceID, const QString& category) const;
    void UpdateWalletBalance(const std::optional<WalletDto>& wallet, const QString& itemType = {},
                             const QString& itemId = {});

    std::shared_ptr<TeamManagementPageDto> _teamManagementPage;
    std::shared_ptr<TeamManagementPolicyDto> _teamManagementPolicy;
    std::shared_ptr<TeamFormationSetupDto> _teamFormationSetup;
    std::shared_ptr<TeamTrainingDto> _teamTraining;
    const HubReader _readHub;
    /// The newest hub read. Those that it replaced run on for the callers who joined them.
    std::optional<SharedTask<std::shared_ptr<TeamManagementPageDto>>> _hubRead;
    HubKey _hubReadKey;
    int _hubGeneration = 0;
    EventSubscription _events;
};
