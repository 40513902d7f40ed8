#include "ui/tutorial/TutorialProgressStore.h"

#include "foundation/http/HttpManager.h"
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

Task<> SyncProgressToServerAsync(ProgressBody body) {
    try {
        const HttpResponse response =
            co_await ServiceLocator::Find<HttpManager>().SendRequestAsync(ProgressEndpoint, u"POST"_s, body);
        if (!response.IsSuccess) {
            Log::Warning(u"[Tutorial] Progress sync rejected for '%1': %2"_s.arg(
                body.SequenceId, response.StatusCode == 0 ? u"no response"_s : QString::number(response.StatusCode)));
        }
    } catch (const std::exception& exception) {
        Log::Warning(u"[Tutorial] Progress sync failed: "_s + QString::fromUtf8(exception.what()));
    }
}

} // namespace

int TutorialProgressStore::ProgressOf(const QString& sequenceId) {
    return DataManager::Get<TutorialProgress>().value(sequenceId);
}

void TutorialProgressStore::SaveProgress(const QString& sequenceId, int index) {
    auto progress = DataManager::Load<TutorialProgress>();
    progress.Value.insert(sequenceId, index);
    DataManager::Save(progress);
    Start(SyncProgressToServerAsync({sequenceId, index}));
}
