#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Completion.h"
#include "platform/core/Action.h"
#include "ui/tutorial/TutorialSequence.h"

#include <QObject>

#include <functional>

/// Plays one sequence at a time, and keeps its progress on the device and on the server.
///
///     tutorials.Play(TutorialSequence::Load(TutorialIds::OnboardingSequencePath));
class TutorialService final : public QObject, public IService {
    Q_OBJECT

public:
    /// Called before a step's target is looked for, so that a screen can bring it about.
    using PrepareStep = Action<const TutorialStep&>;

    TutorialService();
    ~TutorialService() override;

    /// Resumes at the saved step. Does nothing for a missing or completed sequence, or while one is playing.
    void Play(const std::optional<TutorialSequence>& sequence, PrepareStep prepareStep = {});

    /// From the first step, even when it is completed.
    void Replay(const std::optional<TutorialSequence>& sequence, PrepareStep prepareStep = {});

    /// Only if that sequence is the one that is playing.
    void Stop(const QString& sequenceId, bool markCompleted);

    bool IsCompleted(const QString& sequenceId) const;
    bool IsPlaying() const { return !_currentId.isEmpty(); }

    /// Ends the Custom step that is waiting for this key.
    void NotifyCustom(const QString& key);

signals:
    /// Its last step was played. Stop never raises it.
    void sequenceCompleted(const QString& sequenceId);

private:
    Task<> Run(TutorialSequence sequence, PrepareStep prepareStep);
    Task<> PlaySteps(TutorialSequence sequence, PrepareStep prepareStep, CancellationToken token);
    Task<bool> PlayStep(TutorialStep step, int stepIndex, CancellationToken token);
    void EndRun();

    QString _currentId;
    /// True when the shown step is done, false when its target went away first.
    Completion<bool> _stepCompletion;
    QString _pendingCustomKey;
    std::stop_source _run;
    std::stop_callback<std::function<void()>> _endRunAtExit;
};
