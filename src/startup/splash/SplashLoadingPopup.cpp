/*
 * Moves the percentage in the text gradually from where it stands to each new target. The tween
 * and SetProgress emit the same signal, so the bar and the text refresh together, though Fill
 * gives the target at once.
 */
#include "startup/splash/SplashLoadingPopup.h"

SplashLoadingPopup::SplashLoadingPopup() {
    _currentProgress.setDuration(500);
    _currentProgress.setEasingCurve(QEasingCurve::OutQuad);
    connect(&_currentProgress, &QVariantAnimation::valueChanged, this, &SplashLoadingPopup::changed);
    connect(&_currentProgress, &QVariantAnimation::finished, this, &SplashLoadingPopup::changed);
}

void SplashLoadingPopup::SetProgress(float progress, const QString& loadingText) {
    // Read before the fill changes and the tween stops, as both alter what Shown answers; a tween
    // interrupted at 0.4 goes on from 0.4.
    const double shown = Shown();
    _currentLoadingText = loadingText;
    _fill = std::clamp(progress, 0.0F, 1.0F);

    _currentProgress.stop();
    _currentProgress.setKeyValues({{0, shown}, {1, _fill}});
    _currentProgress.start();
    emit changed();
}

QString SplashLoadingPopup::LoadingText() const {
    return u"%1... %2%"_s.arg(_currentLoadingText, QString::number(qRound(Shown() * 100)));
}

// An interpolation may stop a rounding error short of its end.
double SplashLoadingPopup::Shown() const {
    return _currentProgress.state() == QAbstractAnimation::Running ? _currentProgress.currentValue().toDouble() : _fill;
}
