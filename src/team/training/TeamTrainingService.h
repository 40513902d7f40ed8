#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/http/CachedDocument.h"
#include "foundation/services/ServiceLocator.h"
#include "team/training/TeamTrainingDto.h"

/// Reads the team's training, and starts and completes a training.
/// A callback gets the cached document itself, never null, and at once when it is already there.
class TeamTrainingService final : public IService {
public:
    TeamTrainingService();

    void GetTeamTraining(const QString& teamInstanceId, SharedCallback<TeamTrainingDto> callback,
                         FailureCallback onFailure);
    void StartTeamTraining(const QString& teamInstanceId, const QString& category, const QString& playerInstanceId,
                           SharedCallback<TeamTrainingDto> callback, FailureCallback onFailure);
    void CompleteTeamTraining(const QString& teamInstanceId, const QString& category, bool instantFinish,
                              SharedCallback<TeamTrainingDto> callback, FailureCallback onFailure);

    void InvalidateTeamTraining() { _training.Invalidate(); }

private:
    /// The cached slot of that category or player; an empty one when there is none.
    TrainingSlotView FindTrainingSlot(const QString& teamInstanceId, const QString& category,
                                      const QString& playerInstanceId = {}) const;
    void TrackTrainingStarted(const QString& teamInstanceId, const QString& category,
                              const QString& playerInstanceId) const;
    ContextualOfferRequest TrainingShortfall(const QString& teamInstanceId, const QString& category) const;

    // Only a completed training applies a training document's wallet.
    CachedDocument<TeamTrainingDto> _training;
    EventSubscription _events;
};
