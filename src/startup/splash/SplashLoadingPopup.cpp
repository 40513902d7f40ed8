#include "startup/splash/SplashLoadingPopup.h"

SplashLoadingPopup::SplashLoadingPopup() {
    _currentProgress.setDuration(500);
    _currentProgress.setEasingCurve(QEasingCurve::OutQuad);
    connect(&_currentProgress, &QVariantAnimation::valueChanged, this, &SplashLoadingPopup::changed);
}

void SplashLoadingPopup::SetProgress(float progress, const QString& loadingText) {
    _currentLoadingText = loadingText;
    _fill = std::clamp(progress, 0.0F, 1.0F);

    const float shown = _currentProgress.currentValue().toFloat();
    _currentProgress.stop();
    _currentProgress.setKeyValues({{0, shown}, {1, progress}});
    _currentProgress.start();
    emit changed();
}

QString SplashLoadingPopup::LoadingText() const {
    const auto percent = static_cast<int>(_currentProgress.currentValue().toFloat() * 100);
    return u"%1... %2%"_s.arg(_currentLoadingText, QString::number(percent));
}
