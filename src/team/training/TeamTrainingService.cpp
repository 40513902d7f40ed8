/*
 * Reads, starts and completes a team's training, with `_training` holding the document that each
 * answer brings. The success handlers first bring the held hub page and the line-up into step with
 * the answer, then track the event, and only then run the caller's callback. A failed request
 * therefore changes no other document and tracks nothing. A TeamManagementChangedEvent invalidates
 * the held training, since a change made elsewhere in the team may have made it stale.
 */
#include "team/training/TeamTrainingService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementEvents.h"
#include "team/management/TeamManagementService.h"
#include "team/training/TeamHubPlayerListBuilder.h"
#include "team/training/TeamTrainingSummaryBuilder.h"

using Api::TeamPath;

namespace {

// Serves both as the text of a plain claim's request and as the message for failures that carry no
// refusal.
const QString CompleteTrainingFallback = u"خطا در تکمیل تمرین"_s;

struct StartTrainingRequest {
    QString playerInstanceId;

    static void Fields(auto& field, auto& self) { field("player_instance_id", self.playerInstanceId); }
};

// False claims a training that has run its time; true pays to finish it at once.
struct CompleteTrainingRequest {
    bool instantFinish = false;

    static void Fields(auto& field, auto& self) { field("instant_finish", self.instantFinish); }
};

// An answer may name no claimed player. The event is then still tracked, with the default values
// of an empty view.
void TrackTrainingCompleted(const TeamTrainingDto& training, bool instantFinish) {
    const TrainingClaimedPlayerView claimed = training.claimedPlayer.value_or(TrainingClaimedPlayerView());
    Analytics::Track(AnalyticsEvents::PlayerTrainComplete(claimed.playerInstanceId, claimed.powerGain,
                                                          claimed.playerPower, instantFinish));
}

/// Writes what a training answered into the held hub, and drops the line-up when the training changed it.
void ApplyToTheOtherDocuments(const QString& teamInstanceId, const TeamTrainingDto& training, bool lineUpChanged) {
    // Only a hub page that is already held is patched. Without one the block is skipped, and
    // nothing is fetched for it here.
    if (const auto page = ServiceLocator::Find<TeamManagementService>().CachedPage(teamInstanceId)) {
        page->training = TeamTrainingSummaryBuilder::FromTrainingSlots(training.trainingSlots);
        // An answer without a team power keeps the page's own figure: a page at 70 stays at 70
        // instead of falling to zero.
        page->power = training.teamPower.value_or(page->power);
        TeamHubPlayerListBuilder::ApplyTrainingResult(page->players, training.claimedPlayer);
    }
    if (lineUpChanged) {
        ServiceLocator::Find<TeamLineupService>().InvalidateTeamFormationSetup();
    }
}

} // namespace

TeamTrainingService::TeamTrainingService() {
    _events.On<TeamManagementChangedEvent>([this] { InvalidateTeamTraining(); });
}

void TeamTrainingService::GetTeamTraining(const QString& teamInstanceId, SharedCallback<TeamTrainingDto> callback,
                                          FailureCallback onFailure) {
    _training.Get(teamInstanceId,
                  {u"GET"_s, TeamPath(teamInstanceId, u"/training"_s), u"خطا در دریافت اطلاعات تمرین"_s},
                  std::move(callback), std::move(onFailure));
}

void TeamTrainingService::StartTeamTraining(const QString& teamInstanceId, const QString& category,
                                            const QString& playerInstanceId, SharedCallback<TeamTrainingDto> callback,
                                            FailureCallback onFailure) {
    // The captures are copies because the answer can arrive after this call has returned, when the
    // referenced arguments may be gone.
    const auto onStarted = [=, this](const std::shared_ptr<TeamTrainingDto>& training) {
        // An arrangement in the answer is the sign that the start changed the line-up. Without
        // one, the formation setup stays valid and is not loaded again.
        ApplyToTheOtherDocuments(teamInstanceId, *training, training->currentArrangement.has_value());
        TrackTrainingStarted(teamInstanceId, category, playerInstanceId);
        callback(training);
    };
    _training.Change(teamInstanceId,
                     {u"POST"_s, TeamPath(teamInstanceId, u"/training/%1/start"_s.arg(Api::Segment(category))),
                      u"خطا در شروع تمرین"_s, Json::Serialize(StartTrainingRequest{playerInstanceId})},
                     onStarted, std::move(onFailure));
}

void TeamTrainingService::CompleteTeamTraining(const QString& teamInstanceId, const QString& category,
                                               bool instantFinish, SharedCallback<TeamTrainingDto> callback,
                                               FailureCallback onFailure) {
    const auto onCompleted = [=, this](const std::shared_ptr<TeamTrainingDto>& training) {
        // A completed training changes a player, so the line-up is dropped whether or not the
        // answer holds an arrangement.
        ApplyToTheOtherDocuments(teamInstanceId, *training, true);
        TrackTrainingCompleted(*training, instantFinish);
        callback(training);
        WalletAnalytics::Apply(training->wallet, AnalyticsResourceItemTypes::Training, this);
    };
    // Must be built before the request goes out: it takes the start time from the held slot, which
    // the answer will replace. A plain claim has no context, since it isn't a purchase.
    const auto context = instantFinish ? std::optional(TrainingShortfall(teamInstanceId, category)) : std::nullopt;
    const FailureCallback report = Api::Offering(context, std::move(onFailure));
    _training.Change(teamInstanceId,
                     {u"POST"_s, TeamPath(teamInstanceId, u"/training/%1/complete"_s.arg(Api::Segment(category))),
                      instantFinish ? u"خطا در اتمام فوری تمرین"_s : CompleteTrainingFallback,
                      Json::Serialize(CompleteTrainingRequest{instantFinish})},
                     onCompleted, [report](const ApiFailure& failure) {
                         // A refusal passes through unchanged, with its own message and code. Any
                         // other failure is replaced by a new one that holds only the fallback
                         // text, so its original details don't reach `report`.
                         report(failure.refusal ? failure : ApiFailure{.message = CompleteTrainingFallback});
                     });
}

// Looks only in the held document and sends no request, so callers must cope with empty fields and
// a missing start time.
TrainingSlotView TeamTrainingService::FindTrainingSlot(const QString& teamInstanceId, const QString& category,
                                                       const QString& playerInstanceId) const {
    const auto training = _training.Held(teamInstanceId);
    return training ? training->FindSlot(category, playerInstanceId) : TrainingSlotView();
}

void TeamTrainingService::TrackTrainingStarted(const QString& teamInstanceId, const QString& category,
                                               const QString& playerInstanceId) const {
    const TrainingSlotView slot = FindTrainingSlot(teamInstanceId, category, playerInstanceId);
    // A slot that gives no position, or an empty slot, is tracked under its category: an empty
    // position in category X is sent as X.
    const QString position = slot.playerPosition.isEmpty() ? category : slot.playerPosition;
    Analytics::Track(AnalyticsEvents::PlayerTrainStart(playerInstanceId, position, category, slot.playerPower));
}

ContextualOfferRequest TeamTrainingService::TrainingShortfall(const QString& teamInstanceId,
                                                              const QString& category) const {
    const std::optional<Instant> startedAt = FindTrainingSlot(teamInstanceId, category).startedAt;
    // The start time tells one training from the next in the same category. Category X gives "X:"
    // followed by that time, or just "X:" when no start is known.
    const QString occurrence = category + u':' + (startedAt ? startedAt->ToFullString() : QString());
    auto request = ContextualOfferRequest::Create(u"training_shortfall"_s, teamInstanceId, occurrence);
    request.trainingCategory = category;
    return request;
}
