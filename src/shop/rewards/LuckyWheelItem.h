#pragma once

#include "platform/core/Strings.h"
#include "shop/rewards/RewardCountdown.h"
#include "shop/rewards/RewardRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class IRewardedAds;
class LuckyWheelService;

/// The lucky wheel's entry on the shop page: a button that opens the wheel, and counts down to the next free spin
/// while the entry is active. Its host shows it only while the status has slots.
class LuckyWheelItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop page")
    Q_PROPERTY(bool hasContent READ HasContent NOTIFY changed)
    Q_PROPERTY(QString openButtonText READ OpenButtonText NOTIFY changed)

public:
    static inline const QString SpinText = u"بچرخون!"_s;

    /// Answers whether the status has slots to show. `ads` may be null.
    bool Setup(std::optional<LuckyWheelStatusDto> status, LuckyWheelService* service, IRewardedAds* ads);
    void Render(std::optional<LuckyWheelStatusDto> status);
    /// Only an active entry counts down; an inactive one shows the time left when it is rendered.
    void SetActive(bool isActive);

    bool HasContent() const { return _hasContent; }
    QString OpenButtonText() const { return _openButtonText; }
    const std::optional<LuckyWheelStatusDto>& Status() const { return _status; }

    Q_INVOKABLE void OnOpenClicked();

signals:
    void changed();

private:
    /// Only then does the entry count down, and only then does its activity change what it shows.
    bool WaitsForItsTime() const;

    LuckyWheelService* _service = nullptr;
    IRewardedAds* _ads = nullptr;
    std::optional<LuckyWheelStatusDto> _status;
    RewardCountdown _countdown;
    bool _isActive = true;
    bool _hasContent = false;
    QString _openButtonText = SpinText;
};
