/*
 * Turns a minute's event into a point on the pitch and glides the ball there. ShowMinute only sets
 * the target, the attack flags and the text; frame by frame, Move then closes the gap, and
 * SnapToTarget skips the glide. Place and velocity carry over when the target changes under way,
 * so the path bends instead of starting afresh.
 */
#include "team/viewer/LiveMatchPitchView.h"

#include "foundation/text/Isolation.h"
#include "team/viewer/MatchPlaybackEngine.h"

#include <cmath>

namespace {

constexpr double MoveDuration = 0.55;
constexpr double SmoothTime = MoveDuration / 2;
constexpr double Imperceptible = 0.002;

/// From 0 to 1. It looks like chance, but a replay shows the same match.
double Scatter(int minute, int factor) {
    // Whole-number arithmetic up to the division: minute 10 with factor 53 gives 530 % 100 = 30,
    // so 0.3.
    return minute * factor % 100 / 100.0;
}

/// As in the first half, when the home side attacks the left end.
QPointF PlaceOf(int minute, const MatchEventDto& event) {
    const double across = Scatter(minute, 53);
    if (event.eventType == MatchEventType::Goal) {
        return {event.IsHomeAttack() ? 0.06 : 0.94, 0.5};
    }
    if (event.eventType == MatchEventType::Neutral) {
        return {Scatter(minute, 37) * 0.32 + 0.34, across * 0.52 + 0.24};
    }
    if (!event.IsHomeAttack() && !event.IsAwayAttack()) {
        return LiveMatchPitchView::Centre;
    }
    const double fromGoal = event.eventType == MatchEventType::Foul ? 0.38 : 0.17;
    return {event.IsHomeAttack() ? fromGoal : 1 - fromGoal, across * 0.44 + 0.28};
}

QString ActivityText(const QString& type, const QString& side, bool isKickOff) {
    if (type == MatchEventType::Goal) {
        return u"گل برای "_s + side;
    }
    if (type == MatchEventType::Foul) {
        return u"ضربه آزاد برای "_s + side;
    }
    if (type == MatchEventType::Corner) {
        return u"کرنر برای "_s + side;
    }
    if (type == MatchEventType::Chance || type == MatchEventType::Miss) {
        return u"حملهٔ "_s + side;
    }
    return isKickOff ? u"شروع بازی از مرکز زمین"_s : u"پاسکاری در میانه زمین"_s;
}

} // namespace

void LiveMatchPitchView::ShowMinute(int minute, const MatchEventDto* event, bool secondHalf, const QString& sideName) {
    _targetNormalized = event ? PlaceOf(minute, *event) : Centre;
    // PlaceOf thinks in first-half ends, so x is mirrored: a home goal moves from 0.06 to 0.94.
    if (secondHalf) {
        _targetNormalized.setX(1 - _targetNormalized.x());
    }
    const bool isAttack = event && event->eventType != MatchEventType::Neutral;
    _homeAttacks = isAttack && event->IsHomeAttack();
    _awayAttacks = isAttack && event->IsAwayAttack();
    // Minute 45 ends one half and opens the other; only secondHalf tells which.
    const bool isKickOff = minute == 0 || (secondHalf && minute == MatchPlaybackEngine::HalftimeMinute);
    _activity = ActivityText(event ? event->eventType : QString(), Isolated(sideName), isKickOff);
    emit changed();
}

// A critically damped spring, solved exactly, so that the frame rate doesn't change the path.
void LiveMatchPitchView::Move(double dt) {
    if (IsAtRest()) {
        return;
    }
    constexpr double omega = 2 / SmoothTime;
    const double decay = std::exp(-omega * dt);
    const QPointF offset = _currentNormalized - _targetNormalized;
    // Taken from the old velocity, since both lines below need it.
    const QPointF push = (_velocity + omega * offset) * dt;
    _velocity = (_velocity - omega * push) * decay;
    _currentNormalized = _targetNormalized + (offset + push) * decay;
    // The decay alone would never quite arrive, and IsAtRest wants equality. Velocity counts too,
    // so a ball rushing through the target isn't stopped.
    if (offset.manhattanLength() + _velocity.manhattanLength() * SmoothTime < Imperceptible) {
        SnapToTarget();
    } else {
        emit moved();
    }
}

void LiveMatchPitchView::SnapToTarget() {
    _currentNormalized = _targetNormalized;
    _velocity = {};
    emit moved();
}
