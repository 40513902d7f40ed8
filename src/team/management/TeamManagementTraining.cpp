/*
 * Sends training changes and then brings the data that depends on them into line. Each success
 * handler writes the answer into the held hub page first, so the caller's callback already finds
 * it current; a completion passes on the wallet last. An instant finish also prepares an offer
 * request before sending and ties it to the failure callback. Tracking a start and building that
 * request share one slot lookup, which gives an empty slot when no training document is held.
 */
#include "foundation/analytics/Analytics.h"
#include "team/management/TeamManagementRequests.h"
#include "team/management/TeamManagementService.h"
#include "team/training/TeamHubPlayerListBuilder.h"
#include "team/training/TeamTrainingSummaryBuilder.h"

// The training half of TeamManagementService: starting and completing a training, and what follows from it.

using Api::TeamPath;
namespace ItemTypes = AnalyticsResourceItemTypes;

namespace {

const QString CompleteTrainingFallback = u"خطا در تکمیل تمرین"_s;

void TrackTrainingCompleted(const TeamTrainingDto& training, bool instantFinish) {
    // Without a claimed player the event still goes out, with the default values of an empty view.
    const TrainingClaimedPlayerView claimed = training.claimedPlayer.value_or(TrainingClaimedPlayerView());
    Analytics::Track(AnalyticsEvents::PlayerTrainComplete(claimed.playerInstanceId, claimed.powerGain,
                                                          claimed.playerPower, instantFinish));
}

} // namespace

void TeamManagementService::StartTeamTraining(const QString& teamInstanceID, const QString& category,
                                              const QString& playerInstanceId, SharedCallback<TeamTrainingDto> callback,
                                              FailureCallback onFailure) {
    const auto onStarted = [=, this](const std::shared_ptr<TeamTrainingDto>& training) {
        UpdateCachedPageFromTraining(teamInstanceID, *training);
        // A start drops the formation setup only when the answer carries an arrangement; a
        // completion drops it every time.
        if (training->currentArrangement) {
            InvalidateTeamFormationSetup();
        }
        TrackTrainingStarted(teamInstanceID, category, playerInstanceId);
        callback(training);
    };
    Change(_teamTraining, teamInstanceID,
           {u"POST"_s, TeamPath(teamInstanceID, u"/training/%1/start"_s.arg(Api::Segment(category))),
            u"خطا در شروع تمرین"_s, Json::Serialize(StartTrainingRequest{playerInstanceId})},
           onStarted, std::move(onFailure));
}

void TeamManagementService::CompleteTeamTraining(const QString& teamInstanceID, const QString& category,
                                                 bool instantFinish, SharedCallback<TeamTrainingDto> callback,
                                                 FailureCallback onFailure) {
    const auto onCompleted = [=, this](const std::shared_ptr<TeamTrainingDto>& training) {
        UpdateCachedPageFromTraining(teamInstanceID, *training);
        InvalidateTeamFormationSetup();
        TrackTrainingCompleted(*training, instantFinish);
        callback(training);
        // Runs after the callback, so a caller that needs the new balance there must take it from
        // the training's own wallet.
        UpdateWalletBalance(training->wallet, ItemTypes::Training);
    };
    // Built before the request goes out, from the slot as it is held now. A plain completion has
    // no offer context.
    const auto context = instantFinish ? std::optional(TrainingShortfall(teamInstanceID, category)) : std::nullopt;
    const FailureCallback report = Api::Offering(context, std::move(onFailure));
    Change(_teamTraining, teamInstanceID,
           {u"POST"_s, TeamPath(teamInstanceID, u"/training/%1/complete"_s.arg(Api::Segment(category))),
            instantFinish ? u"خطا در اتمام فوری تمرین"_s : CompleteTrainingFallback,
            Json::Serialize(CompleteTrainingRequest{instantFinish})},
           onCompleted, [report](const ApiFailure& failure) {
               // Only a refusal is reported with its own details. Any other failure is replaced by
               // the general completion message, even for an instant finish, whose request names a
               // different one.
               report(failure.refusal ? failure : ApiFailure{.message = CompleteTrainingFallback});
           });
}

void TeamManagementService::UpdateCachedPageFromTraining(const QString& teamInstanceID,
                                                         const TeamTrainingDto& training) {
    const auto held = _teamManagementPage.Held(teamInstanceID);
    if (!held) {
        return;
    }
    // Refers to the shared document itself, so everyone who holds the page sees these writes
    // without another request.
    TeamManagementPageDto& page = *held;
    page.training = TeamTrainingSummaryBuilder::FromTrainingSlots(training.trainingSlots);
    // An answer without a team power keeps the old figure: with 72 held and none sent, 72 stays.
    page.power = training.teamPower.value_or(page.power);
    TeamHubPlayerListBuilder::ApplyTrainingResult(page.players, training.claimedPlayer);
}

TrainingSlotView TeamManagementService::FindTrainingSlot(const QString& teamInstanceID, const QString& category,
                                                         const QString& playerInstanceId) const {
    const auto training = _teamTraining.Held(teamInstanceID);
    return training ? training->FindSlot(category, playerInstanceId) : TrainingSlotView();
}

void TeamManagementService::TrackTrainingStarted(const QString& teamInstanceID, const QString& category,
                                                 const QString& playerInstanceId) const {
    const TrainingSlotView slot = FindTrainingSlot(teamInstanceID, category, playerInstanceId);
    // The category stands in for an empty position, so a start whose slot was not found is still
    // tracked with one.
    const QString position = slot.playerPosition.isEmpty() ? category : slot.playerPosition;
    Analytics::Track(AnalyticsEvents::PlayerTrainStart(playerInstanceId, position, category, slot.playerPower));
}

ContextualOfferRequest TeamManagementService::TrainingShortfall(const QString& teamInstanceID,
                                                                const QString& category) const {
    const std::optional<Instant> startedAt = FindTrainingSlot(teamInstanceID, category).startedAt;
    // Ties the offer to one run of the training: "defender" gives "defender:" followed by the
    // start time, or just "defender:" when that is unknown. Two runs in one category differ by
    // their start times.
    const QString occurrence = category + u':' + (startedAt ? startedAt->ToFullString() : QString());
    auto request = ContextualOfferRequest::Create(u"training_shortfall"_s, teamInstanceID, occurrence);
    request.trainingCategory = category;
    return request;
}
