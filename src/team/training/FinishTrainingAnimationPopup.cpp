/*
 * Animates a power value frame by frame from its old to its new level. Setup starts the ticker,
 * each tick eases the value and hands it to OnPowerValueChanged, and the last tick starts the
 * timer that closes the popup.
 */
#include "team/training/FinishTrainingAnimationPopup.h"

#include "platform/async/Delay.h"
#include "platform/values/NumberFormat.h"
#include "team/training/TeamTrainingSlotView.h"

#include <QEasingCurve>

#include <cmath>

void FinishTrainingAnimationPopup::Setup(const QString& playerName, float fromPower, float toPower,
                                         const QString& playerImageUrl) {
    _playerName = playerName;
    _imageUrl = TrainingPortraitUrl(playerImageUrl, playerName);
    _power = fromPower;
    emit changed();

    // A gain of 0.5 counts for 1.7 seconds; gains of 1.4 or more reach the 2.6 second limit.
    const double duration = std::clamp(toPower - fromPower + MinCountDuration, MinCountDuration, MaxCountDuration);
    // Negative time is the start delay: the eased progress stays at 0 until `_elapsed` passes
    // zero.
    _elapsed = -StartDelay;
    _count.Start([this, fromPower, toPower, duration](double seconds) {
        _elapsed += seconds;
        if (_elapsed >= duration) {
            _count.Stop();
            _autoClose.Once(FromSeconds(CloseDelay), [this] { Close(); });
        }
        const double eased = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(_elapsed / duration);
        OnPowerValueChanged(std::lerp(fromPower, toPower, static_cast<float>(eased)));
    });
}

QString FinishTrainingAnimationPopup::PowerText() const {
    return NumberFormat::Fixed(std::floor(_power), 0);
}

QString FinishTrainingAnimationPopup::PercentText() const {
    // A power of 72.25 shows as 72 and 25%.
    return QString::number(std::lrint(Progress() * 100)) + u'%';
}

float FinishTrainingAnimationPopup::Progress() const {
    return _power - std::floor(_power);
}

Task<> FinishTrainingAnimationPopup::HideRoutine() {
    return Delay(200ms);
}

void FinishTrainingAnimationPopup::OnPowerValueChanged(float value) {
    const float previous = std::exchange(_power, value);
    emit changed();
    // Compares whole parts, so 71.8 to 72.1 punches, and a step over several whole numbers punches
    // once.
    if (std::floor(value) > std::floor(previous)) {
        emit punched();
    }
}
