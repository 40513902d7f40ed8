#pragma once

#include "platform/time/FrameTicker.h"
#include "ui/popups/Popup.h"

/// Counts a player's power up to what his training made it, and then closes by itself.
class FinishTrainingAnimationPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY changed)
    Q_PROPERTY(QString powerText READ PowerText NOTIFY changed)
    Q_PROPERTY(QString percentText READ PercentText NOTIFY changed)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(bool isCounted READ IsCounted NOTIFY changed)

public:
    static constexpr double StartDelay = 0.4;
    static constexpr double MinCountDuration = 1.2;
    static constexpr double MaxCountDuration = 2.6;
    static constexpr double CloseDelay = 1.4;

    void Setup(const QString& playerName, float fromPower, float toPower, const QString& playerImageUrl);

    QString PlayerName() const { return _playerName; }
    QString ImageUrl() const { return _imageUrl; }
    QString PowerText() const;
    QString PercentText() const;
    /// The way from this whole power to the next, from 0 to 1.
    float Progress() const;
    bool IsCounted() const { return _autoClose.IsRunning(); }

signals:
    void changed();
    /// The count has passed a whole number.
    void punched();

protected:
    Task<> HideRoutine() override;

private:
    void OnPowerValueChanged(float value);

    QString _playerName;
    QString _imageUrl;
    float _power = 0;
    double _elapsed = 0;
    FrameTicker _count;
    Timer _autoClose;
};
