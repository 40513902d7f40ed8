/*
 * Plays a sequence as a coroutine. Play starts Run, which wraps PlaySteps; that goes through the
 * steps from the saved index on, and PlayStep finds each target, shows the step on the overlay and
 * waits for its completion, which comes from the overlay's callback or from NotifyCustom. A
 * non-empty _currentId marks a run under way, and the token of _run cancels it. Stop hides the
 * overlay itself, because a cancelled run does nothing more.
 */
#include "ui/tutorial/TutorialService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/OnboardingAnalytics.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "ui/tutorial/TargetReach.h"
#include "ui/tutorial/TutorialOverlay.h"
#include "ui/tutorial/TutorialProgressStore.h"

namespace {

constexpr std::chrono::seconds GraceUnlockSeconds = 3s;
constexpr std::chrono::seconds SkipMissingTargetSeconds = 8s;
constexpr std::chrono::seconds MissingTargetWarningSeconds = 10s;

constexpr TimeSpan LookIntervalWhileLocked = 16ms;
/// The player may roam for as long as they like before the control turns up.
constexpr TimeSpan LookIntervalOnceUnlocked = 100ms;

void HideOverlay() {
    // Not GetOverlay, which logs an error when there is no overlay; here that simply leaves
    // nothing to hide.
    if (TutorialOverlay* overlay = TutorialOverlay::Instance()) {
        overlay->Hide();
    }
}

/// Null when it never came. Only a step that can't do without its target waits for ever.
Task<QQuickItem*> WaitForTargetAsync(TutorialStep step, CancellationToken token) {
    const TimeSpan start = Clock::Monotonic();
    bool hasWarned = false;
    while (true) {
        if (QQuickItem* target = TargetReach::Find(step)) {
            co_return target;
        }
        const TimeSpan elapsed = Clock::Monotonic() - start;
        // Custom and TapAnywhere steps make do without a highlight after 8 seconds, so only a
        // TapTarget step ever gets as far as the 10-second warning below.
        if (step.completion != StepCompletion::TapTarget && elapsed > SkipMissingTargetSeconds) {
            co_return nullptr;
        }
        // The overlay was locked after the step before. Hiding it gives the player the screen
        // back, so that they can go to where the target is.
        if (elapsed > GraceUnlockSeconds) {
            HideOverlay();
        }
        // The exchange is reached only once the time is up, and gives false just the first time,
        // so the warning is logged once per wait.
        if (elapsed > MissingTargetWarningSeconds && !std::exchange(hasWarned, true)) {
            Log::Warning(u"[Tutorial] Still waiting for target '%1'. "
                         u"Is a TutorialTarget with this id active in the scene?"_s.arg(step.targetId));
        }
        co_await Delay(elapsed > GraceUnlockSeconds ? LookIntervalOnceUnlocked : LookIntervalWhileLocked, token);
    }
}

} // namespace

// A stop callback runs at once when the stop was already requested. It is the last member in the
// class, so EndRun then finds the others constructed; it is also the first to be destroyed.
TutorialService::TutorialService() : _endRunAtExit(Application::ExitToken(), [this] { EndRun(); }) {}

TutorialService::~TutorialService() {
    EndRun();
}

void TutorialService::Play(const std::optional<TutorialSequence>& sequence, PrepareStep prepareStep) {
    if (!sequence || sequence->steps.isEmpty()) {
        return;
    }
    if (sequence->id.isEmpty()) {
        Log::Error(u"[Tutorial] Sequence '%1' has no id."_s.arg(sequence->name));
    } else if (!IsPlaying() && !IsCompleted(sequence->id)) {
        // Set before the start, so that IsPlaying already holds while the run's first lines
        // execute.
        _currentId = sequence->id;
        Start(Run(*sequence, std::move(prepareStep)));
    }
}

void TutorialService::Replay(const std::optional<TutorialSequence>& sequence, PrepareStep prepareStep) {
    if (sequence && !sequence->id.isEmpty() && !IsPlaying()) {
        // Play refuses a completed sequence and resumes at the saved step, so the progress has to
        // go back to 0 first. The check for a playing one comes before that, or a refused replay
        // would wipe its progress.
        TutorialProgressStore::SaveProgress(sequence->id, 0);
        Play(sequence, std::move(prepareStep));
    }
}

void TutorialService::Stop(const QString& sequenceId, bool markCompleted) {
    if (!IsPlaying() || _currentId != sequenceId) {
        return;
    }
    // Without the mark, the saved index stays as it is, and the next Play resumes at the step that
    // was interrupted.
    if (markCompleted) {
        TutorialProgressStore::SaveProgress(sequenceId, TutorialProgressStore::CompletedIndex);
    }
    EndRun();
    HideOverlay();
}

bool TutorialService::IsCompleted(const QString& sequenceId) const {
    return TutorialProgressStore::ProgressOf(sequenceId) == TutorialProgressStore::CompletedIndex;
}

void TutorialService::NotifyCustom(const QString& key) {
    if (!key.isEmpty() && key == _pendingCustomKey) {
        _stepCompletion.Complete(true);
    }
}

// A cancellation passes through untouched: whoever cancelled has ended the run, and may have started another.
Task<> TutorialService::Run(TutorialSequence sequence, PrepareStep prepareStep) {
    const CancellationToken token = _run.get_token();
    try {
        co_await PlaySteps(std::move(sequence), std::move(prepareStep), token);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        HideOverlay();
    }
    // After a cancellation, _run and _currentId may belong to a newer run, which EndRun would
    // stop.
    ThrowIfCancelled(token);
    EndRun();
}

Task<> TutorialService::PlaySteps(TutorialSequence sequence, PrepareStep prepareStep, CancellationToken token) {
    const QString id = sequence.id;
    OnboardingAnalytics::TutorialStart(id);
    // A saved index at or past the end, such as 3 for three steps, skips the loop and goes
    // straight on to the completion below.
    for (int stepIndex = std::max(0, TutorialProgressStore::ProgressOf(id)); stepIndex < sequence.steps.size();) {
        const TutorialStep step = sequence.steps.at(stepIndex);
        prepareStep(step);
        // The callback is free to call Stop, and then the step must not be shown.
        ThrowIfCancelled(token);
        if (!co_await PlayStep(step, stepIndex, token)) {
            co_return;
        }
        // Saves the index of the next step, and the analytics below count from one: finishing step
        // 0 saves 1 and tracks "step_1".
        TutorialProgressStore::SaveProgress(id, ++stepIndex);
        DesignAnalytics::TrackOnce({u"tutorial"_s, id, u"step_%1"_s.arg(stepIndex)});
        OnboardingAnalytics::TutorialStep(id, stepIndex);
    }
    TutorialProgressStore::SaveProgress(id, TutorialProgressStore::CompletedIndex);
    DesignAnalytics::TrackOnce({u"tutorial"_s, id, u"completed"_s});
    OnboardingAnalytics::TutorialComplete(id);
    HideOverlay();
    // IsPlaying is still true for the receivers, as Run calls EndRun only after this coroutine
    // returns.
    emit sequenceCompleted(id);
}

// False when there is no overlay to show it on.
Task<bool> TutorialService::PlayStep(TutorialStep step, int stepIndex, CancellationToken token) {
    // Goes round again when the overlay reports false: the target went away, so it is looked for
    // anew and the same step is shown once more.
    for (bool isDone = false; !isDone;) {
        QQuickItem* target = TargetReach::Find(step);
        if (!target && !step.targetId.isEmpty() && !step.IsOptional()) {
            target = co_await WaitForTargetAsync(step, token);
            if (!target) {
                Log::Warning(u"[Tutorial] Step %1 of '%2': target '%3' never appeared — "
                             u"showing the message without a highlight."_s.arg(QString::number(stepIndex), _currentId,
                                                                               step.targetId));
            }
        }
        TutorialOverlay* overlay = TutorialOverlay::GetOverlay();
        if (!overlay) {
            co_return false;
        }
        // Each showing gets a completion of its own, and the callback keeps that one. A late call
        // from an earlier showing therefore can't end the present one.
        const Completion<bool> completion = _stepCompletion = {};
        // Empty for the other kinds of step, which NotifyCustom then leaves alone.
        _pendingCustomKey = step.completion == StepCompletion::Custom ? step.customKey : QString();
        overlay->ShowStep(step, target, [completion](bool isCompleted) { completion.Complete(isCompleted); });
        isDone = co_await completion.Wait(token);
        // Keeps taps from the game while the next step is prepared or this one's target is looked
        // for again.
        overlay->Lock();
    }
    co_return true;
}

void TutorialService::EndRun() {
    _currentId.clear();
    _pendingCustomKey.clear();
    // The member gets a fresh source before the old one is stopped. Code that the stop sets off
    // thus finds the service idle, and a run that it starts has an uncancelled token.
    std::exchange(_run, {}).request_stop();
}
