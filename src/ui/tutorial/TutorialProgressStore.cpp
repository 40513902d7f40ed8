/*
 * Keeps how far the player has come in each sequence. A save goes into the device's map first and
 * then to the server, in a started task that nobody awaits, so the new index counts at once even
 * when the request fails. Such a failure ends as a warning in the log.
 */
#include "ui/tutorial/TutorialProgressStore.h"

#include "foundation/http/Api.h"
#include "platform/core/Log.h"

namespace {

const QString ProgressEndpoint = u"/api/v1/player/tutorial-progress"_s;

struct ProgressBody {
    QString SequenceId;
    int StepIndex = 0;

    static void Fields(auto& field, auto& self) {
        field("sequence_id", self.SequenceId);
        field("step_index", self.StepIndex);
    }
};

// Takes the body by value, as the warning may still need the id after the caller's string has
// gone.
Task<> SyncProgressToServerAsync(ProgressBody body) {
    try {
        co_await Api::Exchange({.method = u"POST"_s, .path = ProgressEndpoint, .body = Json::Serialize(body)});
    } catch (const ApiError& error) {
        const std::optional<HttpResponse>& refusal = error.Failure().refusal;
        Log::Warning(u"[Tutorial] Progress sync rejected for '%1': %2"_s.arg(
            body.SequenceId, !refusal                   ? u"no usable answer"_s
                             : refusal->StatusCode == 0 ? u"no response"_s
                                                        : QString::number(refusal->StatusCode)));
    }
}

} // namespace

// A sequence that was never saved gives 0, its first step.
int TutorialProgressStore::ProgressOf(const QString& sequenceId) {
    return DataManager::Get<TutorialProgress>().value(sequenceId);
}

void TutorialProgressStore::SaveProgress(const QString& sequenceId, int index) {
    auto progress = DataManager::Load<TutorialProgress>();
    progress.Value.insert(sequenceId, index);
    DataManager::Save(progress);
    Start(SyncProgressToServerAsync({sequenceId, index}));
}
