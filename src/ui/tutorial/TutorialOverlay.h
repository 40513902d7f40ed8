#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/time/FrameTicker.h"
#include "ui/tutorial/PointerPlace.h"
#include "ui/tutorial/ScrollPlan.h"
#include "ui/tutorial/TutorialSequence.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

/// The assistant over the dimmed screen, and the hole around the control that he talks about. The window has one for
/// all its scenes; its template is made at first use.
class TutorialOverlay : public QObject, public ScopedInstance<TutorialOverlay> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game")
    Q_PROPERTY(bool showing READ IsShowing NOTIFY changed)
    Q_PROPERTY(bool waitingInput READ IsWaitingInput NOTIFY changed)
    Q_PROPERTY(bool takesAnyTap READ TakesAnyTap NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString moodSprite READ MoodSprite NOTIFY changed)
    /// Empty while nothing is highlighted.
    Q_PROPERTY(QRectF hole READ Hole NOTIFY changed)
    /// The pointer stands above the hole, or else below it, within this reach of its edge.
    Q_PROPERTY(bool pointerAbove READ IsPointerAbove NOTIFY changed)
    Q_PROPERTY(qreal pointerReach READ PointerReach CONSTANT)
    /// While the screen brings the control into sight, the assistant keeps up with the hole rather than glide after it.
    Q_PROPERTY(bool scrolling READ IsScrolling NOTIFY changed)

public:
    explicit TutorialOverlay(QQuickItem* layer);

    /// The window's, ready to be shown. Null, with an error in the log, when there is none or it has no template.
    static TutorialOverlay* GetOverlay();

    /// `stepEnded` gets true when the step is completed, and false when the control to tap went out of reach.
    void ShowStep(const TutorialStep& step, QQuickItem* target, Action<bool> stepEnded);

    /// Dims the whole screen and swallows every tap, until the next step.
    void Lock();
    void Hide();

    bool IsShowing() const { return _showing; }
    bool IsWaitingInput() const { return static_cast<bool>(_stepEnded); }
    bool TakesAnyTap() const;
    QString Message() const { return _currentStep.message; }
    QString MoodSprite() const;
    QRectF Hole() const { return _hole; }
    bool IsPointerAbove() const { return _pointerAbove; }
    qreal PointerReach() const { return PointerPlace::Reach; }
    bool IsScrolling() const { return _scroll.has_value(); }

    Q_INVOKABLE void OnCatcherClicked();

signals:
    void changed();

private:
    void EndStep(bool isCompleted);
    void FollowTarget(double seconds);
    void Scroll(double seconds);
    void PlaceHole();
    QRectF GetHoleRect() const;

    QQuickItem* _layer;
    TutorialStep _currentStep;
    QPointer<QQuickItem> _currentTarget;
    Action<bool> _stepEnded;
    int _stepsShown = 0;
    bool _showing = false;
    QRectF _hole;
    bool _pointerAbove = false;
    std::optional<ScrollPlan> _scroll;
    double _scrollSeconds = 0;
    FrameTicker _ticker;
    std::unique_ptr<QQuickItem> _view;
};
