#pragma once

#include "platform/core/Strings.h"
#include "ui/popups/Popup.h"

#include <QVariantAnimation>

/// The start-up's progress bar. It is never closed: it goes away with its scene.
class SplashLoadingPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(double fill READ Fill NOTIFY changed)
    Q_PROPERTY(QString loadingText READ LoadingText NOTIFY changed)

public:
    SplashLoadingPopup();

    void SetProgress(float progress, const QString& loadingText);

    double Fill() const { return _fill; }
    QString LoadingText() const;
    bool IsHoverable() const override { return true; }
    bool CanCloseWithBackground() const override { return false; }

signals:
    void changed();

private:
    /// Where the tween is, and the target once it has ended.
    double Shown() const;

    double _fill = 0;
    QString _currentLoadingText = u"در حال بارگذاری"_s;
    QVariantAnimation _currentProgress;
};
