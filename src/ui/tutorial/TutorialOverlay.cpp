/*
 * Shows one tutorial step at a time: a hole over the target, a pointer beside it, and a catcher
 * that takes the taps. `ShowStep` stores the step and its callback, and a ticker then finds the
 * target again, scrolls to it and moves the hole along. A step ends through `EndStep`, which locks
 * the overlay before it reports whether the step was completed. QML learns of new state through
 * `changed`, emitted after the fields are set.
 */
#include "ui/tutorial/TutorialOverlay.h"

#include "platform/core/Log.h"
#include "ui/screens/TemplateLoader.h"
#include "ui/tutorial/TargetReach.h"

#include <QEasingCurve>

#include <array>

namespace {

const QString TemplatePath = u"Tutorial/TutorialOverlay"_s;
constexpr int HolePadding = 5;
constexpr double ScrollDuration = 0.35;

} // namespace

TutorialOverlay::TutorialOverlay(QQuickItem* layer) : _layer(layer) {}

TutorialOverlay* TutorialOverlay::GetOverlay() {
    TutorialOverlay* overlay = Instance();
    // The view is made on first use and kept. If that fails, the next call tries again.
    if (overlay && !overlay->_view) {
        overlay->_view.reset(TemplateLoader::Instance()->Create(
            TemplatePath, {{u"overlay"_s, QVariant::fromValue(overlay)}}, overlay->_layer));
    }
    if (!overlay || !overlay->_view) {
        Log::Error(u"[Tutorial] Can't show "_s + TemplatePath);
        return nullptr;
    }
    return overlay;
}

void TutorialOverlay::ShowStep(const TutorialStep& step, QQuickItem* target, Action<bool> stepEnded) {
    _currentStep = step;
    _currentTarget = target;
    _stepEnded = std::move(stepEnded);
    // Lets `OnCatcherClicked` notice that a forwarded click has already brought up another step.
    ++_stepsShown;
    _showing = true;
    PlaceHole();
    // Without a target, only an optional step is followed, so that a target which turns up later
    // is still found.
    if (target || step.IsOptional()) {
        _ticker.Start([this](double seconds) { FollowTarget(seconds); });
    }
    emit changed();
}

// The assistant's last words stay up until the next ones.
void TutorialOverlay::Lock() {
    _stepEnded = {};
    _currentTarget.clear();
    _scroll.reset();
    _ticker.Stop();
    PlaceHole();
    emit changed();
}

void TutorialOverlay::Hide() {
    // Cleared before `Lock` emits `changed`, so listeners already see the overlay as hidden. A
    // second call does nothing.
    if (std::exchange(_showing, false)) {
        Lock();
    }
}

bool TutorialOverlay::TakesAnyTap() const {
    return _currentStep.completion == StepCompletion::TapAnywhere ||
           (_currentStep.completion == StepCompletion::TapTarget && _currentStep.targetId.isEmpty());
}

QString TutorialOverlay::MoodSprite() const {
    // Indexed by the mood's number, so the order must match the enum: 1 gives
    // "assistant-smile.svg". A mood beyond the list makes `at` throw.
    static constexpr std::array moods{"default"_L1, "smile"_L1, "little-smile"_L1, "sad"_L1, "worry"_L1};
    return u"assistant-%1.svg"_s.arg(moods.at(static_cast<size_t>(_currentStep.mood)));
}

void TutorialOverlay::OnCatcherClicked() {
    if (!IsWaitingInput()) {
        return;
    }
    if (TakesAnyTap()) {
        EndStep(true);
    } else if (QQuickItem* target = _currentTarget ? TargetReach::Find(_currentStep) : nullptr) {
        // The control may answer by stopping this tutorial and starting another.
        const int tappedStep = _stepsShown;
        TargetReach::ForwardClickToTarget(*target, *_view);
        // With any other completion the control gets its click, but the step goes on.
        if (tappedStep == _stepsShown && _currentStep.completion == StepCompletion::TapTarget) {
            EndStep(true);
        }
    }
}

void TutorialOverlay::EndStep(bool isCompleted) {
    // Copied first, as `Lock` clears the member. The call comes last because it may show the next
    // step, which a later `Lock` would wipe out.
    const Action<bool> stepEnded = _stepEnded;
    Lock();
    stepEnded(isCompleted);
}

// By its id, as a list may hand the tag to another row.
void TutorialOverlay::FollowTarget(double seconds) {
    _currentTarget = TargetReach::Find(_currentStep);
    // Only a step that waits for a tap on its target fails when the target is lost; others go on
    // without a hole.
    if (!_currentTarget && _currentStep.completion == StepCompletion::TapTarget) {
        EndStep(false);
        return;
    }
    const bool wasScrolling = IsScrolling();
    if (_currentTarget && _currentStep.scrollIntoView) {
        Scroll(seconds);
    }
    if (GetHoleRect() != _hole || IsScrolling() != wasScrolling) {
        PlaceHole();
        emit changed();
    }
}

// It sets off again whenever the content has shifted, as it does while a list is being filled.
void TutorialOverlay::Scroll(double seconds) {
    if (!_scroll) {
        _scroll = ScrollPlan::ToCentre(*_currentTarget);
        _scrollSeconds = 0;
    }
    if (_scroll) {
        _scrollSeconds += seconds;
        // Half of the time, 0.175 s, already covers 87.5% of the way. The curve limits its input
        // to 1, so a late frame still lands exactly on the end.
        _scroll->Apply(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(_scrollSeconds / ScrollDuration));
        if (_scrollSeconds >= ScrollDuration) {
            _scroll.reset();
        }
    }
}

// While the screen scrolls, the pointer keeps its side; the texts around the hole are looked at once it rests.
void TutorialOverlay::PlaceHole() {
    _hole = GetHoleRect();
    if (!_hole.isEmpty() && !IsScrolling()) {
        _pointerAbove = PointerPlace::IsAbove(_hole, *_layer, _view.get());
    }
}

QRectF TutorialOverlay::GetHoleRect() const {
    const QRectF seen = _currentTarget ? TargetReach::VisiblePart(*_currentTarget) : QRectF();
    if (seen.isEmpty()) {
        return {};
    }
    // Rounded to whole pixels before the padding: a target of 100 by 40 gets a hole of 110 by 50,
    // cut off at the layer's edges.
    return QRectF(_layer->mapRectFromScene(seen).toRect() + (QMargins() + HolePadding)) & _layer->boundingRect();
}
